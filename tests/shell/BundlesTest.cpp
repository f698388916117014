/*
 * Runs the AssetBundleManager against a content server on loopback, from the first download
 * through updates, restarts and unloading. The tests build small zip archives in memory and
 * publish them with a hash list and a version mark. The manager is then initialized, which
 * compares versions, and updated, which fetches what differs. Tests watch the result codes, the
 * files on disk, the loaded bundles and the names that the server was asked for. Several replace
 * an answer or a saved file with a bad one and expect the earlier state to survive.
 */
#include <httplib.h>

#include <future>
#include <mutex>

#include "engine/data/JsonFields.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Sha256.h"
#include "engine/render/Sprite.h"
#include "services/ServiceOptions.h"
#include "shell/bundles/AssetBundleManagerInitializer.h"
#include "shell/support/ShellTest.h"
#include "support/EndlessServer.h"
#include "support/Mutator.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Appends the lowest aBytes bytes of the value, least significant first, as zip wants its numbers.
// The value 0x0102 in 4 bytes becomes 02 01 00 00.
void Put(std::string& aOut, size_t aValue, int aBytes) {
  for (int i = 0; i < aBytes; ++i) aOut += static_cast<char>(aValue >> (8 * i));
}

// The CRC-32 that zip uses, worked out bit by bit without a table: it starts with all ones, takes
// the lowest bit first and inverts the result.
uint32_t Crc32(const std::string& aBytes) {
  uint32_t lCrc = ~0U;
  for (const unsigned char c : aBytes) {
    lCrc ^= c;
    for (int i = 0; i < 8; ++i) lCrc = lCrc >> 1 ^ ((lCrc & 1) != 0 ? 0xEDB88320 : 0);
  }
  return ~lCrc;
}

// The bytes of a bundle with one file: a zip archive without compression.
std::string Bundle(const std::string& aEntry, const std::string& aText, const std::string& aIndex = "{}") {
  using namespace std::string_literals;
  // Holds the files with their local headers. The directory that lists them is built alongside and
  // goes behind it.
  std::string lBody;
  std::string lDirectory;
  for (const auto& [lName, lBytes] : {std::pair("index.json"s, aIndex), std::pair(aEntry, aText)}) {
    // Ten bytes that both kinds of header share: the version needed, 1.0, then zeros for flags,
    // method, time and date. Method 0 means stored, which is why the two sizes below are equal.
    std::string lHeader = "\x0A"s + std::string(9, '\0');
    // The name's length has only two bytes in the format. Writing four also fills the length of
    // the extra field with zero.
    for (const size_t lField : {size_t{Crc32(lBytes)}, lBytes.size(), lBytes.size(), lName.size()})
      Put(lHeader, lField, 4);
    lDirectory += "PK\1\2\x0A\0"s + lHeader + std::string(10, '\0');
    // The offset of this file's local header, so it must be taken before the file is appended to
    // the body.
    Put(lDirectory, lBody.size(), 4);
    lDirectory += lName;
    lBody.append("PK\3\4").append(lHeader).append(lName).append(lBytes);
  }
  // The suffix keeps the zero bytes, at which a plain literal would be cut. The two 2s are the
  // number of files, on this disk and in total.
  std::string lEnd = "PK\5\6\0\0\0\0\2\0\2\0"s;
  Put(lEnd, lDirectory.size(), 4);
  // Four bytes for where the directory starts and two more for a comment of length zero.
  Put(lEnd, lBody.size(), 6);
  return lBody + lDirectory + lEnd;
}

// A content server on loopback.
class ContentServer {
 public:
  ContentServer() {
    // Only the last part of the path counts, so the folder that the client puts before a file name
    // makes no difference.
    server.Get(".*/(.*)", [this](const httplib::Request& aRequest, httplib::Response& aResponse) {
      Answer(aRequest.matches[1], aResponse);
    });
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    serving = std::async(std::launch::async, [this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~ContentServer() { server.stop(); }

  // Makes a release: every bundle, a list of their hashes and sizes, and the version mark. Files
  // of an earlier release are still served, but the new list no longer names them.
  void Publish(const std::string& aVersion, const std::map<std::string, std::string>& aBundles) {
    BundleHashes lHashes;
    for (const auto& [lName, lBytes] : aBundles) {
      lHashes.Add(lName, {Sha256Hex(lBytes), std::ssize(lBytes)});
      Serve(lName, lBytes);
    }
    AssetBundleHashData lFile;
    lFile.SetData(lHashes);
    Serve("hashes.json", ToJson(lFile).Dump());
    Serve("Terminator.txt", aVersion + "\n");
  }

  // kAbsent gives a 404, kCut a connection that ends half way, and kEndless one that never ends.
  void Serve(const std::string& aName, const std::string& aBytes) {
    // The server answers on its own threads, so the files and the requests are used only under the
    // mutex.
    const std::scoped_lock lLock(mutex);
    files[aName] = aBytes;
  }

  // Returns the names asked for since the last call and forgets them, so that a test sees just the
  // requests of its own step.
  std::vector<std::string> TakeRequests() {
    const std::scoped_lock lLock(mutex);
    return std::exchange(requests, {});
  }

  static constexpr const char* kAbsent = "";
  static constexpr const char* kCut = "cut";
  static constexpr const char* kEndless = "endless";
  std::string address;

 private:
  void Answer(const std::string& aName, httplib::Response& aResponse) {
    const std::scoped_lock lLock(mutex);
    requests.push_back(aName);
    if (files[aName] == kAbsent) {
      aResponse.status = 404;
    } else if (files[aName] == kCut) {
      // Promises 8 bytes, sends 4 and gives up, so the client sees the connection break in the
      // middle of a body.
      aResponse.set_content_provider(8, "text/plain", [](size_t, size_t, httplib::DataSink& aSink) {
        aSink.write("half", 4);
        return false;
      });
    } else if (files[aName] == kEndless) {
      AnswerWithoutEnd(aResponse);
    } else {
      aResponse.set_content(files[aName], "application/octet-stream");
    }
  }

  std::mutex mutex;
  std::map<std::string, std::string> files;
  std::vector<std::string> requests;
  httplib::Server server;
  // The future of std::async waits for its thread when it is destroyed. Being the last member it
  // goes first, so the server outlives the thread that runs it.
  std::future<void> serving;
};

class BundlesTest : public ShellTest {
 protected:
  static AssetBundleManager& Bundles() { return *AssetBundleManager::Instance(); }

  // Transfers take real time, however many frames that is.
  void Finish(Routine aRoutine) {
    const RoutineHandle lRoutine = Bundles().StartRoutine(std::move(aRoutine));
    while (lRoutine.IsRunning()) Game().Frames(1);
  }

  // Returns the last result reported, or None if there was none. The callback writes to a local,
  // which is fine because Finish returns only when the routine is over.
  InitializeResults Initialize(ConnectionType aConnection = ConnectionType::MiscServer) {
    Bundles().miscServerDownloadDirectoryBase = server.address;
    auto lLast = InitializeResults::None;
    Finish(Bundles().Initialize({Me(), [&](InitializeResults aResult) { lLast = aResult; }}, aConnection));
    return lLast;
  }

  // Returns the last result reported; the callback's further arguments are ignored.
  UpdateResults Update() {
    auto lLast = UpdateResults::InProgress;
    Finish(Bundles().UpdateAssetBundles({Me(), [&](UpdateResults aResult, auto&&...) { lLast = aResult; }}));
    return lLast;
  }

  // Brings the manager to version 11 with all bundles saved. The first Initialize must ask for an
  // update, as nothing has been downloaded yet. The requests are dropped at the end, so that tests
  // count only their own.
  void Install() {
    server.Publish("11", published);
    ASSERT_EQ(Initialize(), InitializeResults::FailedUpdateRequired);
    ASSERT_EQ(Update(), UpdateResults::Success);
    server.TakeRequests();
  }

  static std::string Stored(const std::string& aName) {
    return Files().Read(Bundles().GetSavedAssetBundlePath(aName)).value_or("nothing");
  }

  // Lists the loaded bundles in this fixed order, whatever the order in which they were loaded.
  static std::string Loaded() {
    std::vector<std::string> lNames{"gala", "party", "props", "clothing_0"};
    std::erase_if(lNames, [](const std::string& aName) { return !Bundles().IsBundleLoaded(aName); });
    return Join(lNames, " ");
  }

  ContentServer server;
  // Both gala and party need props, which makes it the shared dependency of the unloading tests.
  // clothing_0 comes with the game, so its entry in the hash list must be passed over.
  std::map<std::string, std::string> published{
      {"Android", Bundle("files/manifest.json", R"({"bundles": {"gala": {"dependencies": ["clothing_0", "props"]},
                                                                "party": {"dependencies": ["props"]}}})")},
      {"bundle-info", Bundle("files/AssetBundleInfoCollection.json", R"({"bundles": [
           {"name": "gala", "assetNames": ["files/text/invitation.txt"]},
           {"name": "party", "isSceneBundle": true, "assetNames": ["art/a.png", "scenes/Party.xml"]}]})")},
      {"clothing_0", "built in, so never fetched"},
      {"gala", Bundle("files/text/invitation.txt", "Black tie")},
      {"party", Bundle("scenes/Party.xml", "<Scene/>")},
      {"props", Bundle("files/vase.txt", "Ming")}};
};

TEST_F(BundlesTest, BuiltInBundlesLoadOnceAndTheirAssetsOutliveThem) {
  EXPECT_EQ(Bundles().ContentVersion(), "1");
  EXPECT_FALSE(Bundles().IsBundleTracked("Android"));
  int lActions = 0;
  const Callback<> lCount{Me(), [&] { ++lActions; }};
  Bundles().StartRoutine(Bundles().LoadAssetBundle("clothing_0", lCount));
  // The load has only been started, so there is nothing to unload yet.
  EXPECT_FALSE(Bundles().UnloadBundle("clothing_0"));
  Finish(Bundles().LoadAssetBundle("clothing_0", lCount));
  Finish(Bundles().LoadAssetBundle("clothing_0", lCount));
  Finish(Bundles().LoadAssetBundle("unheard_of", lCount));
  // Four loads were given the same callback, but it may run only twice.
  EXPECT_EQ(lActions, 2);

  const auto lIcon = Bundles().LoadAsset<Sprite>("clothing_0", "heart_tee/icon");
  EXPECT_FALSE(Bundles().LoadAsset<Sprite>("clothing_0", "unheard_of"));
  EXPECT_TRUE(Bundles().UnloadBundle("clothing_0"));
  // Unloading takes the sprite out of the lookup, while the pointer obtained before keeps the
  // object itself alive.
  EXPECT_FALSE(Bundles().IsBundleLoaded("clothing_0") || Assets::Find<Sprite>("heart_tee/icon"));
  EXPECT_TRUE(lIcon);
}

TEST_F(BundlesTest, ALeaseOutlastsOtherUsersAndLetsGoEvenInTheMiddleOfALoad) {
  {
    BundleLease lLease("clothing_0");
    // Another user of the bundle unloads everything as soon as its load ends. The lease must still
    // be able to read its asset afterwards.
    Bundles().StartRoutine(Bundles().LoadAssetBundle("clothing_0", {Me(), [] { Bundles().UnloadAllBundles(); }}));
    Finish(lLease.Load());
    EXPECT_TRUE(lLease.LoadAsset<TextAsset>("inventory"));
  }
  // The lease was the last to hold the bundle, so the end of its scope unloads it.
  EXPECT_FALSE(Bundles().IsBundleLoaded("clothing_0"));
  {
    BundleLease lLease("clothing_0");
    // Stops the load right after its start and then drops the lease. The frames below give a
    // leftover load the time to finish, and it must not leave the bundle loaded.
    Bundles().StartRoutine(lLease.Load()).Stop();
  }
  Game().Frames(3);
  EXPECT_FALSE(Bundles().IsBundleLoaded("clothing_0"));
}

TEST_F(BundlesTest, DownloadsWhatIsMissingAndASecondRunFetchesNothing) {
  server.Publish("11", published);
  EXPECT_EQ(Initialize(), InitializeResults::FailedUpdateRequired);
  // The size of the download is known only from the hash file.
  Finish(Bundles().GetHashFile({}));
  size_t lBytes = 0;
  // clothing_0 is left out because built-in bundles are not downloaded.
  for (const char* lName : {"Android", "bundle-info", "gala", "party", "props"}) lBytes += published[lName].size();
  EXPECT_EQ(Bundles().GetDownloadBytes(), lBytes);
  EXPECT_EQ(Update(), UpdateResults::Success);
  server.TakeRequests();

  Restart();
  EXPECT_EQ(Initialize(), InitializeResults::Success);
  // When the version matches, its mark is all that is asked for, not even the hash file.
  EXPECT_THAT(server.TakeRequests(), ElementsAre("Terminator.txt"));
  EXPECT_EQ(Bundles().ContentVersion(), "11");
  // An asset goes by its bare name: files/text/invitation.txt becomes invitation.
  EXPECT_THAT(Bundles().GetAssetNames("gala"), ElementsAre("invitation"));
  Finish(Bundles().LoadAssetBundle("gala"));
  EXPECT_EQ(Bundles().LoadAsset<TextAsset>("gala", "invitation")->text, "Black tie");
  Finish(Bundles().LoadAssetBundle("party"));
  // The index counts scenes and not assets: party lists two assets, but only one is a scene, so 1
  // is out of range. gala is not a scene bundle at all.
  EXPECT_FALSE(Bundles().LoadScene("party", 1) || Bundles().LoadScene("gala", 0));
  EXPECT_TRUE(Bundles().LoadScene("party", 0));
  Game().Frames(2);
  EXPECT_EQ(Scenes::ActiveName(), "Party");
  EXPECT_THAT(Game().TakeErrors(), IsEmpty());
}

TEST_F(BundlesTest, AnUpdateFetchesChangedAndDamagedFilesAndDeletesDroppedOnes) {
  Install();
  // The version stays the same, so only a check of the saved file itself can tell that an update
  // is needed.
  Files().Write(Bundles().GetSavedAssetBundlePath("props"), "damaged");
  EXPECT_EQ(Initialize(), InitializeResults::FailedUpdateRequired);
  published["gala"] = Bundle("files/invitation.txt", "White tie");
  published.erase("party");
  server.Publish("12", published);
  Initialize();
  server.TakeRequests();
  EXPECT_EQ(Update(), UpdateResults::Success);
  // gala has a new hash and props no longer fits its own. The two unchanged files, Android and
  // bundle-info, are not fetched again.
  EXPECT_THAT(server.TakeRequests(), ElementsAre("hashes.json", "gala", "props"));
  EXPECT_EQ(Stored("props"), published["props"]);
  EXPECT_EQ(Stored("party"), "nothing");
}

TEST_F(BundlesTest, AFailedDownloadKeepsTheOldFileAndIsTriedAgain) {
  Install();
  // Keeps the saved bytes for comparison and puts the new ones into the release.
  const std::string lOld = std::exchange(published["gala"], Bundle("files/invitation.txt", "White tie"));
  server.Publish("12", published);
  for (const auto& [lServed, lResult] : {std::pair(ContentServer::kAbsent, UpdateResults::FailedHttpError),
                                         std::pair(ContentServer::kCut, UpdateResults::FailedNetworkError),
                                         std::pair(ContentServer::kEndless, UpdateResults::IncorrectDownload),
                                         std::pair("<html>Sign in</html>", UpdateResults::IncorrectDownload)}) {
    // The hash list still describes the good file, so whatever is served here in its place cannot
    // pass for it. A 404, a broken connection and wrong or endless bytes must each be told apart
    // by the result.
    server.Serve("gala", lServed);
    EXPECT_EQ(Initialize(), InitializeResults::FailedUpdateRequired);
    EXPECT_EQ(Update(), lResult);
    EXPECT_EQ(Stored("gala"), lOld);
  }
  // Serves the proper gala again, so that only the failing disk can stop the next update.
  server.Publish("12", published);
  disk->FailEverything();
  EXPECT_EQ(Update(), UpdateResults::IOException);
  disk->Mend();
  EXPECT_EQ(Stored("gala"), lOld);
  // The update succeeds without another Initialize, so a failed write must leave the manager ready
  // to try again.
  EXPECT_EQ(Update(), UpdateResults::Success);
  EXPECT_EQ(Stored("gala"), published["gala"]);
}

TEST_F(BundlesTest, AHostileHashFileChangesNothing) {
  Install();
  // The lists name a path outside the folder, an absolute path, the same file twice, a file
  // without a size and a negative size. The rest are empty, not JSON or without end.
  for (const char* lText :
       {R"({"names": ["../savefile"], "hashes": ["a"], "fileSizes": [1]})",
        R"({"names": ["/tmp/a"], "hashes": ["a"], "fileSizes": [1]})",
        R"({"names": ["a", "a"], "hashes": ["a", "b"], "fileSizes": [1, 1]})",
        R"({"names": ["a"], "hashes": ["a"], "fileSizes": []})",
        R"({"names": ["a"], "hashes": ["a"], "fileSizes": [-1]})", "{}", "<html>", ContentServer::kEndless}) {
    server.Serve("hashes.json", lText);
    EXPECT_EQ(Update(), UpdateResults::IncorrectDownload) << lText;
    // Nothing beyond the list was asked for, so no entry of a bad list is acted on.
    EXPECT_THAT(server.TakeRequests(), ElementsAre("hashes.json"));
  }
  // The saved version 11 is still complete and in use.
  EXPECT_EQ(Initialize(), InitializeResults::Success);
}

// The server lists each damaged file with its own hash, so that the download takes it and the damage must be met when
// the bundle is opened and read. Each round also damages the hash file, which must be refused whole.
TEST_F(BundlesTest, DamagedBundlesAndHashFilesAreReportedNeverFollowed) {
  Install();
  const std::map<std::string, std::string> lGood = published;
  const std::vector<std::pair<std::string, std::string>> lTexts{
      {"files/manifest.json", R"({"bundles": {"gala": {"dependencies": ["clothing_0", "props"]}}})"},
      {"files/AssetBundleInfoCollection.json",
       R"({"bundles": [{"name": "party", "isSceneBundle": true, "assetNames": ["scenes/Party.xml"]}]})"},
      {"scenes/Party.xml", "<Scene><Object name=\"Lamp\"/></Scene>"}};
  Mutator lMutator(5);
  for (int i = 0, lCount = Mutator::Count(8); i < lCount; ++i) {
    published = lGood;
    // The remainder picks the file and, below, i / 3 picks the kind of damage, so nine rounds go
    // through each pairing once. Round 4 takes entry 1, the bundle info, and damage 1, a changed
    // text in a sound archive.
    const auto& [lEntry, lText] = lTexts[static_cast<size_t>(i) % lTexts.size()];
    const std::string lName = lEntry.starts_with("scenes")        ? "party"
                              : lEntry.ends_with("manifest.json") ? "Android"
                                                                  : "bundle-info";
    switch (i / 3 % 3) {
      case 0:
        // Damages the archive's own bytes. The other two cases build a sound archive around a
        // damaged text or a damaged index.
        published[lName] = lMutator.Mutate(lGood.at(lName));
        break;
      case 1:
        published[lName] = Bundle(lEntry, lMutator.Mutate(lText));
        break;
      default:
        published[lName] = Bundle(lEntry, lText, lMutator.Mutate(R"({"files": {"a": {"size": 1}}})"));
    }
    const std::string lWhat = lName + ", " + lMutator.Last();
    // A new version each round, so that the manager sees an update to fetch.
    server.Publish(std::to_string(20 + i), published);
    Initialize();
    Update();
    Restart();
    // Reads the saved files again after the restart, without the server, so that the damage is met
    // on disk.
    Initialize(ConnectionType::OnlyCheckLocal);
    for (const char* lBundle : {"gala", "party", "props"}) Finish(Bundles().EnsureLoaded(lBundle));
    Bundles().LoadAsset<TextAsset>("gala", "invitation");
    Bundles().LoadScene("party", 0);
    Game().Frames(2);

    AssetBundleHashData lHashes;
    BundleHashes lListed;
    // Lists the good bundles, so that the only thing wrong with the hash file is the change made
    // to it.
    for (const auto& [lBundle, lBytes] : lGood) lListed.Add(lBundle, {Sha256Hex(lBytes), std::ssize(lBytes)});
    lHashes.SetData(lListed);
    server.Serve("hashes.json", lMutator.Mutate(ToJson(lHashes).Dump()));
    Initialize();
    Update();
    for (const std::string& lError : Game().TakeErrors()) {
      // Errors are expected here, but each must say what went wrong: none may start with a path or
      // be an unknown one.
      EXPECT_FALSE(lError.starts_with('/') || Contains(lError, "Unknown error")) << lWhat << ": " << lError;
    }
    Bundles().UnloadAllBundles();
  }
}

TEST_F(BundlesTest, WithoutAServerTheSavedBundlesOfThisVersionWillDo) {
  // The server runs but has nothing published, so it answers with 404 and there are no saved
  // bundles to fall back on.
  EXPECT_EQ(Initialize(), InitializeResults::FailedHttpError);
  EXPECT_EQ(Initialize(ConnectionType::OnlyCheckLocal), InitializeResults::FailedNetworkError);
  // An update needs an initialization that asked for one. After a failed one it does nothing.
  EXPECT_EQ(Update(), UpdateResults::None);
  Install();
  // The version can't be read, but a complete set is saved, and that is enough.
  server.Serve("Terminator.txt", ContentServer::kCut);
  EXPECT_EQ(Initialize(), InitializeResults::Success);

  SetOnline(false);
  Restart();
  EXPECT_EQ(Initialize(ConnectionType::Playfab), InitializeResults::Success);
  // The saved bundles belong to the app version that fetched them. Under another one they no
  // longer count, so the failed call is reported.
  Environment::Current().appVersion = "99.0.0";
  EXPECT_EQ(Initialize(ConnectionType::Playfab), InitializeResults::FailedPlayFabError);
}

// A version mark that runs on without end is no answer: the saved bundles do, as when the server can't be reached.
TEST_F(BundlesTest, AVersionMarkFarLargerThanAnyIsRefusedAsAFailedCall) {
  const std::string lEndless(1 << 20, '1');
  server.Serve("Terminator.txt", lEndless);
  // The same answer is a failure while nothing is saved and a success once Install has saved a
  // full set.
  EXPECT_EQ(Initialize(), InitializeResults::FailedNetworkError);
  Install();
  server.Serve("Terminator.txt", lEndless);
  EXPECT_EQ(Initialize(), InitializeResults::Success);
}

TEST_F(BundlesTest, ARefusedAddressEndsTheUpdateUntilTheNextInitialization) {
  Bundles().playfabDownloadDirectoryBase = "Nowhere";
  Bundles().playfabTestDirectoryTerminatorKey = "test";
  EXPECT_EQ(Initialize(ConnectionType::Playfab), InitializeResults::FailedUpdateRequired);
  // The address was given but leads nowhere. This failure leaves the update open, so the next call
  // tries again.
  EXPECT_EQ(Update(), UpdateResults::FailedHttpError);
  // Now the request for the address is itself refused. That closes the update, so the call after
  // it reports None until the manager is initialized again.
  ServiceFaults::Current().backendCalls.Add("GetContentDownloadUrl", PlayFabErrorCode::InternalServerError);
  EXPECT_EQ(Update(), UpdateResults::FailedPlayFabError);
  EXPECT_EQ(Update(), UpdateResults::None);
}

TEST_F(BundlesTest, ASharedDependencyStaysUntilItsLastUserGoes) {
  Install();
  // The last argument asks for the dependencies too. party is still loading when gala starts, so
  // both want props at the same time.
  Bundles().StartRoutine(Bundles().LoadAssetBundle("party", {}, true));
  Finish(Bundles().LoadAssetBundle("gala", {}, true));
  EXPECT_EQ(Loaded(), "gala party props clothing_0");
  // Two loaded bundles depend on props, so it can't be unloaded directly.
  EXPECT_FALSE(Bundles().UnloadBundle("props"));
  Bundles().UnloadBundle("gala");
  // clothing_0 had no other user and goes along with gala, while party still holds props.
  EXPECT_EQ(Loaded(), "party props");
  Bundles().UnloadAllBundles();
  EXPECT_EQ(Loaded(), "");
}

TEST_F(BundlesTest, ADependencyThatFailedItsCheckIsNeitherTakenNorReleased) {
  Install();
  Finish(Bundles().LoadAssetBundle("props"));
  // The loaded props stays in memory; only its file on disk is replaced.
  Files().Replace(Bundles().GetSavedAssetBundlePath("props"), "damaged");
  Finish(Bundles().LoadAssetBundle("party", {}, true));
  // party never took hold of props, because the file failed its check. Unloading party must
  // therefore not let go of the hold that the first load has.
  EXPECT_TRUE(Bundles().UnloadBundle("party"));
  EXPECT_EQ(Loaded(), "props");

  Bundles().UnloadBundle("props");
  Finish(Bundles().EnsureLoaded("props"));
  EXPECT_EQ(Loaded(), "");
  // The one error comes from loading props alone, when its damaged file really has to be opened.
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(testing::HasSubstr("can't be opened")));
}

TEST_F(BundlesTest, AnInitializerUpdatesFromTheProjectFolderBeforeItIsReady) {
  struct Controller : AssetBundleManagerInitializer {
    void OnAssetBundleManagerReady() override { isReady = true; }
    bool isReady = false;
  };
  Install();
  // The size of 2 is that of the file below, but "a" is not its real hash. The copy from the
  // project folder is expected all the same.
  folder.Write("project/AssetBundles/Android/hashes.json",
               R"({"names": ["extra"], "hashes": ["a"], "fileSizes": [2]})");
  folder.Write("project/AssetBundles/Android/extra", "ok");
  // Has to be set before Initialize, which is told to use the project folder.
  Environment::Current().contentFolder = folder / "project";
  Initialize(ConnectionType::ProjectFolder);
  const auto lController = Object::Create("Controller")->Add<Controller>();
  EXPECT_TRUE(lController->InitAssetBundleManager());
  EXPECT_TRUE(Game().WaitUntil([&] { return lController->isReady; }, 1));
  // The file had to be copied before the controller was told that the manager is ready.
  EXPECT_EQ(Stored("extra"), "ok");
}

}  // namespace
}  // namespace zyla
