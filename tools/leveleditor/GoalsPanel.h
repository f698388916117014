// The page of a level's settings: moves, seeds, elite boosters, and a row for each piece of the catalogue.
#pragma once

#include "engine/scene/Component.h"
#include "match3/board/data/Match3EntityData.h"
#include "match3/board/levelfile/LevelDefinition.h"

namespace zyla {

class Image;
class InputField;
class Template;
class Text;
class Toggle;

// A piece's goal; for a colour also whether and how often it is dealt, and for a booster where it may come from.
class Match3LevelEditorGoalUI : public Component {
 public:
  enum class Kind { Color, Booster, Other };
  static void Describe(Type<Match3LevelEditorGoalUI> aType);

  void Initialize(const std::string& aGuid, Asset<Sprite> aIcon, Kind aKind);
  void Show(const LevelDefinition& aLevel) const;
  void AddTo(LevelDefinition& aLevel) const;

 private:
  Ref<Image> icon;
  Ref<Text> label;
  Ref<Toggle> isAvailable;
  Ref<InputField> weightInput;
  Ref<InputField> goalInput;
  Ref<Toggle> canCarryInBooster;

  std::string guid;
  Kind kind = Kind::Other;
};

class GoalsPanel : public Component {
 public:
  static void Describe(Type<GoalsPanel> aType);

  void Show(const LevelDefinition& aLevel);
  // Throws an Error for a seed that is no number.
  void AddTo(LevelDefinition& aLevel) const;

 private:
  void OnCreate() override;
  template <class Data>
  void AddRows(const std::vector<Asset<Data>>& aEntities, Match3LevelEditorGoalUI::Kind aKind);
  void AddRowsTo(LevelDefinition& aLevel) const;

  Asset<Match3EntityDataList> entityDataList;
  Asset<Template> rowTemplate;
  Ref<Object> rowAnchor;
  Ref<InputField> swapsInput;
  Ref<InputField> seedsInput;
  std::vector<Ref<Toggle>> eliteToggles;

  std::vector<Ref<Match3LevelEditorGoalUI>> allGoalUI;
  LevelDefinition shown;  // for the order of its lists, and for the walls, which have no control
};

}  // namespace zyla
