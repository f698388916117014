/*
 * Cuts sprites out of SVG drawings and has them rendered to PNG. For each file, the converter
 * gathers a scope: the drawing itself, then the shared definitions of the folders around it. A
 * Picture uses that scope to build an SVG that stands on its own, hands it to the build for
 * rendering, and adds the result to the pack with its size, pivot and borders. Pictures and scopes
 * only point to drawings: the file's own lives through Convert, the shared ones as long as the
 * converter.
 */
#include "packer/Pictures.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>

#include "packer/XmlSource.h"

namespace zyla::packer {
namespace {

using Node = pugi::xml_node;
using NodesById = std::map<std::string, Node, std::less<>>;

constexpr std::string_view kSharedDefinitions = "_defs.svg";
// In pixels, after scaling: at the default scale of 2, a viewBox 5000 wide would need 10000 and is
// refused.
constexpr double kLargestSide = 8192;

void CollectIds(Node aParent, NodesById& aIds) {
  for (const Node lChild : aParent.children()) {
    // Of several elements with the same id, the first in document order is kept.
    if (const auto lId = lChild.attribute("id")) aIds.try_emplace(lId.value(), lChild);
    CollectIds(lChild, aIds);
  }
}

struct Drawing : XmlSource {
  explicit Drawing(const Path& aFile) : XmlSource(aFile) {
    CollectIds(Root(), ids);
    for (const auto& lFound : Root().select_nodes("style | defs/style")) styles.push_back(lFound.node());
  }

  // These nodes are handles into the parsed document, not copies of it.
  NodesById ids;
  std::vector<Node> styles;
};

std::string Markup(Node aNode) {
  std::ostringstream lText;
  aNode.print(lText, "", pugi::format_raw);
  return lText.str();
}

// The ids that the markup names in href="#id" and url(#id).
std::vector<std::string> ReferencesIn(std::string_view aMarkup) {
  std::vector<std::string> lIds;
  for (size_t i = aMarkup.find('#'); i != std::string_view::npos; i = aMarkup.find('#', i + 1)) {
    // A "#" also starts a colour, as in fill="#fff", so only one that follows a reference counts.
    // In url(#glow) the id runs up to the bracket and gives "glow".
    const std::string_view lBefore = aMarkup.substr(0, i);
    if (lBefore.ends_with("href=\"") || lBefore.ends_with("url(") || lBefore.ends_with("url('")) {
      lIds.emplace_back(aMarkup.substr(i + 1, aMarkup.find_first_of("\"')", i) - i - 1));
    }
  }
  return lIds;
}

// Looks at the alpha byte of each RGBA pixel, so one pixel that is not fully transparent is
// enough. A file that cannot be read counts as blank too.
bool IsBlank(const Path& aPng) {
  png_image lImage{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&lImage, aPng.c_str())) return true;
  lImage.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> lPixels(PNG_IMAGE_SIZE(lImage));
  if (!png_image_finish_read(&lImage, nullptr, lPixels.data(), 0, nullptr)) return true;
  for (size_t i = 3; i < lPixels.size(); i += 4) {
    if (lPixels[i] != 0) return false;
  }
  return true;
}

// One sprite: a symbol, or the root of a file without symbols.
class Picture {
 public:
  // `aScope` is the picture's own file, then the shared definitions from the nearest outward.
  Picture(Node aNode, std::vector<const Drawing*> aScope) : node(aNode), scope(std::move(aScope)) {
    const auto lBox = Numbers<4>("viewBox");
    if (!lBox || (*lBox)[2] <= 0 || (*lBox)[3] <= 0) throw Error("a picture needs a viewBox with a size");
    box = *lBox;
  }

  void AddTo(Build& aBuild, Pack& aPack, const std::string& aName) const {
    const std::string lSvg = Standalone();
    const Path lFile = File().File();
    // The lambda holds copies of all it uses, so it does not depend on this Picture or its drawing
    // still being there when it runs.
    const Path lPng =
        aBuild.Render(lSvg, ".png", [lSvg, lFile, lLine = File().LineOf(node), aName](const Path& aOutput) {
          const ScratchFile lInput(aOutput.string() + ".svg");
          WriteFile(lInput.File(), lSvg);
          const ProgramResult lResult = RunProgram({"rsvg-convert", "-o", aOutput, lInput.File()});
          if (!lResult.succeeded) throw ContentError(lFile, lLine, lResult.output);
          // A drawing can render without an error and still show nothing, for instance when its
          // content lies outside the viewBox.
          if (IsBlank(aOutput)) throw ContentError(lFile, lLine, fmt::format("\"{}\" comes out empty", aName));
        });
    aPack.AddSprite(aName, Info(), lPng, lFile);
  }

 private:
  const Drawing& File() const { return *scope.front(); }
  ContentError Error(std::string_view aMessage) const { return File().Error(node, aMessage); }

  // An attribute of the picture, or else of its file's root.
  template <size_t Count>
  std::optional<std::array<double, Count>> Numbers(const char* aName) const {
    const auto lAttribute = node.attribute(aName) ? node.attribute(aName) : File().Root().attribute(aName);
    if (!lAttribute) return std::nullopt;
    std::string lText = lAttribute.value();
    std::ranges::replace(lText, ',', ' ');
    std::istringstream lStream(lText);
    std::array<double, Count> lNumbers{};
    for (double& lNumber : lNumbers) lStream >> lNumber;
    // A stream that has failed stays failed, so one check after the loop finds a missing or
    // malformed number. Numbers beyond the count are ignored.
    if (!lStream) throw Error(fmt::format("{} needs {} numbers", aName, Count));
    return lNumbers;
  }

  SpriteInfo Info() const {
    SpriteInfo lInfo{.size = {box[2], box[3]}};
    if (const auto lPivot = Numbers<2>("data-pivot")) {
      // The pivot is authored in viewBox coordinates: with the viewBox "10 0 40 20", the pivot "20
      // 10" becomes 0.25 and 0.5.
      lInfo.pivot = {((*lPivot)[0] - box[0]) / box[2], ((*lPivot)[1] - box[1]) / box[3]};
    }
    lInfo.slice = Numbers<4>("data-slice").value_or(lInfo.slice);
    if (lInfo.slice[0] + lInfo.slice[2] > box[2] || lInfo.slice[1] + lInfo.slice[3] > box[3]) {
      throw Error("the borders in data-slice are larger than the picture");
    }
    return lInfo;
  }

  // Presentation attributes such as stroke-linejoin, which the content inherits.
  static std::string InheritedAttributes(Node aNode) {
    // The size and the viewBox belong to the new root that Standalone writes, which also declares
    // the namespaces.
    static const std::set<std::string_view> kOwn = {"id", "viewBox", "width", "height", "preserveAspectRatio"};
    std::string lText;
    for (const auto lAttribute : aNode.attributes()) {
      const std::string_view lName = lAttribute.name();
      if (kOwn.contains(lName) || lName.starts_with("data-") || lName.starts_with("xmlns")) continue;
      lText += fmt::format(" {}=\"{}\"", lName, lAttribute.value());
    }
    return lText;
  }

  std::string Standalone() const {
    const double lScale = Numbers<1>("data-scale").value_or(std::array{2.0})[0];
    // A side of 33.3 at scale 2 gives 66.6 and is rounded up to 67. The aspect ratio is switched
    // off below so that the drawing fills the rounded size instead of leaving a margin.
    const double lWidth = std::ceil(box[2] * lScale);
    const double lHeight = std::ceil(box[3] * lScale);
    if (lScale <= 0 || std::max(lWidth, lHeight) > kLargestSide) throw Error("no texture can have this size");

    std::string lBody;
    for (const Node lChild : node.children()) lBody += Markup(lChild);
    lBody = fmt::format("<g{}>{}</g>", InheritedAttributes(node), lBody);
    // A symbol also inherits from its file's root. The root's group goes outside, so the symbol's
    // own attributes win.
    if (node != File().Root()) lBody = fmt::format("<g{}>{}</g>", InheritedAttributes(File().Root()), lBody);
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(width="{}" height="{}" viewBox="{}" preserveAspectRatio="none">{}<defs>{}</defs></svg>)",
                       lWidth, lHeight, fmt::join(box, " "), lBody, DefinitionsFor(lBody));
  }

  // Every style sheet in scope, and whatever they and the body refer to, directly or not.
  std::string DefinitionsFor(const std::string& aBody) const {
    std::string lDefinitions;
    for (const Drawing* lDrawing : scope) {
      // The scope runs from the nearest file outward, so putting each in front leaves the
      // picture's own file last, where CSS lets its rules win over equally specific ones.
      for (const Node lStyle : lDrawing->styles) lDefinitions.insert(0, Markup(lStyle));
    }
    NodesById lPresent;
    // What lies inside the picture is in the body already and must not be copied again.
    CollectIds(node, lPresent);
    std::vector<std::string> lWanted = ReferencesIn(aBody + lDefinitions);
    // The list grows while it is worked through, as each definition may refer to more, so this
    // goes by index.
    for (size_t i = 0; i < lWanted.size(); ++i) {
      if (lPresent.contains(lWanted[i])) continue;
      const Node lDefinition = Find(lWanted[i]);
      // Entered before its references are followed, so definitions that refer to each other do not
      // go round forever. A missing id is entered as well and gets one warning for each picture.
      lPresent[lWanted[i]] = lDefinition;
      CollectIds(lDefinition, lPresent);
      const std::string lMarkup = Markup(lDefinition);
      lDefinitions += lMarkup;
      std::ranges::move(ReferencesIn(lMarkup), std::back_inserter(lWanted));
    }
    return lDefinitions;
  }

  Node Find(const std::string& aId) const {
    for (const Drawing* lDrawing : scope) {
      if (const auto lFound = lDrawing->ids.find(aId); lFound != lDrawing->ids.end()) return lFound->second;
    }
    fmt::print(stderr, "warning: {}\n", Error(fmt::format("nothing has the id \"{}\"", aId)).what());
    return {};
  }

  Node node;
  std::vector<const Drawing*> scope;
  std::array<double, 4> box{};
};

class PictureConverter {
 public:
  explicit PictureConverter(Build& aBuild) : build(aBuild) {}

  void Convert(Pack& aPack, const Path& aFile) {
    if (aFile.filename() == kSharedDefinitions) return;
    const Drawing lDrawing(aFile);
    const std::vector<const Drawing*> lScope = ScopeOf(lDrawing);
    const std::string lName = NameUnder(aPack.Folder() / "art", aFile);
    if (!lDrawing.Root().child("symbol")) Picture(lDrawing.Root(), lScope).AddTo(build, aPack, lName);
    for (const Node lSymbol : lDrawing.Root().children("symbol")) {
      // Each symbol has its own attempt, so a mistake in one does not hold up the others.
      build.Attempt([&] {
        if (!lSymbol.attribute("id")) throw lDrawing.Error(lSymbol, "a symbol needs an id");
        Picture(lSymbol, lScope).AddTo(build, aPack, lName + "/" + lSymbol.attribute("id").value());
      });
    }
  }

 private:
  std::vector<const Drawing*> ScopeOf(const Drawing& aDrawing) {
    std::vector<const Drawing*> lScope = {&aDrawing};
    const auto lInclude = [&](const Path& aFolder) {
      const Path lFile = aFolder / kSharedDefinitions;
      // A shared file is parsed when it is first met and reused afterwards. The pointer stays
      // valid as the map grows, because std::map does not move its elements.
      if (std::filesystem::exists(lFile)) lScope.push_back(&shared.try_emplace(lFile, lFile).first->second);
    };
    const Path lArt = build.Content() / "art";
    Path lFolder = aDrawing.File().parent_path();
    // Climbs from the file's folder until it meets the content folder or its "art" folder, which
    // is added last and so just once. The file must lie below the content folder for the climb to
    // end.
    for (; lFolder != build.Content() && lFolder != lArt; lFolder = lFolder.parent_path()) lInclude(lFolder);
    lInclude(lArt);
    return lScope;
  }

  Build& build;
  std::map<Path, Drawing> shared;
};

}  // namespace

void ConvertPictures(Build& aBuild) {
  // One converter serves all the packs, so they share the parsed definitions.
  PictureConverter lConverter(aBuild);
  for (Pack* lPack : aBuild.Packs()) {
    aBuild.ForEachFile(lPack->Folder() / "art", ".svg", [&](const Path& aFile) { lConverter.Convert(*lPack, aFile); });
  }
}

}  // namespace zyla::packer
