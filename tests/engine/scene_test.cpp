/*
 * Follows objects and components from JSON to destruction, and checks lookup by type, templates,
 * loading errors and file writing. The components defined first are registered under their names
 * so that the JSON in the tests can ask for them. Diarist records its life in a diary that the
 * test shares, and Twin shows whether copies of a template are independent. Most tests make
 * objects in a headless engine, change them, let frames pass and then look at what is left.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/assets/sprite.h"
#include "engine/platform/files.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "support/headless.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diarist : Component {
  // The names are part of the asset format: JSON gives them as text, and the error for a wrong one
  // lists them.
  enum class Mood { Calm, Wild };

  // Its diary outlives it, for the test to read, so a copy would write in the prototype's.
  Diarist() = default;
  Diarist(const Diarist&) = delete;

  // A key missing from the JSON leaves the field at its default, while one that is not asked for
  // here is reported as unknown.
  void Read(AssetReader& in) override {
    in.Optional("friend", Friend);
    in.Optional("spawn", Spawn);
    in("count", Count);
    in("mood", Feeling);
    in("portrait", Portrait);
  }
  // Friend can be used here because references to other objects are filled in before OnCreate
  // runs.
  void OnCreate() override { Diary->push_back(Friend ? "created, knows " + Friend->Name() : "created"); }
  void Start() override { Diary->push_back("started"); }
  void Update(float) override { Diary->push_back("updated"); }
  void OnDestroy() override { Diary->push_back("destroyed"); }

  // Tests copy this pointer while the component lives, so they can still read "destroyed" after it
  // is gone.
  std::shared_ptr<std::vector<std::string>> Diary = std::make_shared<std::vector<std::string>>();
  Ref<Object> Friend;
  Template<Diarist> Spawn;
  int Count = 0;
  Mood Feeling = Mood::Calm;
  Sprite Portrait;
};
ENGINE_COMPONENT(Diarist);

/// Copied from its template's prototype, unless it knows a friend in the tree.
struct Twin : Component {
  void Read(AssetReader& in) override {
    in("count", Count);
    in.Optional("friend", Friend);
  }
  // Counts frames, which shows whether a copied component is updated at all.
  void Update(float) override { ++Updates; }

  int Count = 0;
  Ref<Object> Friend;
  int Updates = 0;
};
ENGINE_COMPONENT(Twin);

struct Named {
  virtual ~Named() = default;
  virtual std::string Title() const = 0;
};

/// The interface comes second, so that finding it moves the pointer.
struct Sign : Component, Named {
  std::string Title() const override { return "sign"; }
};
ENGINE_COMPONENT(Sign);

struct BigSign : Sign {
  std::string Title() const override { return "big sign"; }
};
ENGINE_COMPONENT(BigSign);

TEST(Scene, AComponentIsFoundByItsClassAnyBaseOrAnInterface) {
  Testing::Headless app;
  // Each class is asked about before one that answers differently.
  const auto plain = app.Make(R"({"components": {"Twin": {}}})");
  const auto signed_ = app.Make(R"({"components": {"Twin": {}, "Sign": {}}, "children": {"Post": {}}})");
  const auto big = app.Make(R"({"components": {"BigSign": {}}, "children": {"Post": {"components": {"Twin": {}}}}})");

  EXPECT_EQ(plain->Get<Named>(), nullptr);
  EXPECT_EQ(plain->Get<Sign>(), nullptr);
  ASSERT_NE(signed_->Get<Named>(), nullptr);
  // The cast moves the pointer to the Named part of Sign. Treating the component's own address as
  // a Named would give a different one.
  EXPECT_EQ(signed_->Get<Named>(), static_cast<Named*>(signed_->Get<Sign>()));
  EXPECT_EQ(signed_->Find("Post")->GetInParents<Named>()->Title(), "sign");
  EXPECT_EQ(big->Get<Sign>()->Title(), "big sign");
  EXPECT_EQ(big->Find("Post")->GetInParents<Named>()->Title(), "big sign");
  EXPECT_EQ(big->Find("Post")->Get<BigSign>(), nullptr);
  EXPECT_EQ(big->Get<Component>(), big->Components().front().get());

  std::vector<std::string> titles;
  for (const Object* root : {plain.Get(), signed_.Get(), big.Get()}) {
    // The walk covers one tree at a time, and a sign must appear once although it is also a
    // Component and a Named.
    root->ForEach<Named>([&titles](const Named& named) { titles.push_back(named.Title()); });
  }
  EXPECT_THAT(titles, ElementsAre("sign", "big sign"));
}

TEST(Scene, AComponentStartsOnlyWhenActiveAndDiesAtTheFramesEnd) {
  Testing::Headless app;
  const auto object =
      app.Make(R"({"active": false, "components": {"Diarist": {"friend": "Pal"}}, "children": {"Pal": {}}})");
  const Ref<Diarist> diarist = object->Get<Diarist>();
  const auto diary = diarist->Diary;

  app.Step();
  // An inactive object is created with its references in place, but it neither starts nor updates.
  EXPECT_THAT(*diary, ElementsAre("created, knows Pal"));
  object->SetActive(true);
  object->Destroy();
  // The second call must change nothing: the diary below has a single "destroyed".
  object->Destroy();
  // Destruction waits for the end of the frame, so the component is still there and gets one last
  // update.
  EXPECT_TRUE(diarist);
  app.Wait(1);

  EXPECT_FALSE(diarist);
  EXPECT_FALSE(object);
  EXPECT_THAT(*diary, ElementsAre("created, knows Pal", "started", "updated", "destroyed"));
}

TEST(Scene, NothingWakesAnObjectThatIsBeingDestroyed) {
  Testing::Headless app;
  const auto object = app.Make(R"({"components": {"Diarist": {}}})");
  const auto diary = object->Get<Diarist>()->Diary;
  // Starts as true so that the test also fails if the handler is not called.
  bool woke = true;
  // Life() owns the tween, so destroying the object kills it and runs the handler in the middle of
  // the destruction.
  object->Life().Own(TweenScale(*object, 2, 9).OnKill([&] {
    object->SetActive(true);  // as a blink does that is cut short
    woke = object->IsActive();
  }));

  object->Destroy();
  app.Wait(0.1f);

  EXPECT_FALSE(woke) << "the stage would go on updating freed components";
  EXPECT_THAT(*diary, ElementsAre("created", "started", "updated", "destroyed"));
}

TEST(Scene, AnObjectKeepsItsPlaceUnderAMirroredParent) {
  Testing::Headless app;
  const auto parent = app.Make(R"({"position": [5, 1], "rotation": 30, "scale": [-2, 2]})");
  const auto arrow = app.Make(R"({"position": [3, 4], "rotation": -20})");
  const Affine before = arrow->World();

  arrow->SetParent(parent);

  // Where these three points go settles an affine map completely, so shift, turn, scale and
  // mirroring are all compared.
  for (const Vec2 point : {Vec2(0), Vec2(1, 0), Vec2(0, 1)}) {
    EXPECT_LT(glm::distance(arrow->World().Point(point), before.Point(point)), 1e-4f);
  }
  arrow->SetRotation(70);
  EXPECT_NEAR(arrow->Rotation(), 70, 1e-3f);
}

TEST(Templates, ExtendOverrideAndRemove) {
  Testing::Headless app({.Patches = {{"templates/base", R"({"scale": 2, "children": {
      "Kept": {"components": {"Diarist": {"count": 1, "mood": "Wild"}}}, "Dropped": {}}})"}}});

  const auto made = app.Make(R"({"extends": "base", "children": {
      "New": {"extends": "base"}, "Kept": {"components": {"Diarist": {"count": 7, "friend": "New/Kept"}}}, "Dropped": null}})");

  ASSERT_EQ(made->Children().size(), 2);
  // Kept comes first because the children of the base go before those that are added.
  const Diarist& kept = *made->Children()[0]->Get<Diarist>();
  EXPECT_EQ(kept.Count, 7);
  // The override gives count and friend alone, so the mood still comes from the base.
  EXPECT_EQ(kept.Feeling, Diarist::Mood::Wild);
  EXPECT_EQ(kept.Friend->Get<Diarist>()->Count, 1);
  // The root and New each scale by 2, which makes 4 for what lies inside New.
  EXPECT_EQ(kept.Friend->WorldScale(), Vec2(4));
}

TEST(Templates, EachCopyHasFieldsOfItsOwnAndKnowsItsOwnObjects) {
  Testing::Headless app({.Patches = {{"templates/twins", R"({"components": {"Twin": {"count": 3, "friend": "Pal"}},
      "children": {"Pal": {"components": {"Twin": {"count": 5}}}}})"}}});
  const Template<Twin> twins = LoadTemplate<Twin>("twins");
  const Ref<Twin> first = twins.Instantiate(), second = twins.Instantiate();

  for (const Twin* twin : {first.Get(), second.Get()}) {
    // The reference must lead to the child in the same copy, not to the one in the prototype or in
    // the other copy.
    ASSERT_EQ(twin->Friend.Get(), twin->Owner().Children().front().get());
    const Twin& pal = *twin->Friend->Get<Twin>();
    EXPECT_EQ(&pal.Owner(), twin->Friend.Get());
    EXPECT_EQ(pal.Count, 5);
  }
  first->Count = 9;
  first->Friend->Get<Twin>()->Count = 8;
  // Made after the first copy was changed, so it shows that the change did not reach the
  // prototype.
  const Ref<Twin> third = twins.Instantiate();
  EXPECT_EQ(second->Count, 3);
  EXPECT_EQ(third->Count, 3);
  EXPECT_EQ(third->Friend->Get<Twin>()->Count, 5);
  EXPECT_EQ(twins.Prototype()->Count, 3);

  const Ref<Twin> secondPal = second->Friend->Get<Twin>();
  first->Owner().Destroy();
  app.Step();
  EXPECT_FALSE(first);
  ASSERT_TRUE(secondPal);
  EXPECT_EQ(secondPal->Updates, 1) << "a copied component takes its part in the frame";
}

TEST(Assets, ABrokenOneFailsTheApplicationWithOneErrorThatNamesFileAndKey) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"cout": 1})", "templates/base.json: components.Diarist.cout: unknown key"},
      {R"({"count": "one"})", "templates/base.json: components.Diarist.count: expected a number"},
      {R"({"count": 1.5})", "templates/base.json: components.Diarist.count: expected a whole number"},
      {R"({"mood": "Sad"})", "templates/base.json: components.Diarist.mood: expected one of Calm, Wild"},
      {R"({"friend": "Nobody"})", "templates/base.json: components.Diarist.friend: no object is named"},
      {R"({"portrait": "gone"})", "templates/base.json: components.Diarist.portrait: art/gone.svg: no such file"},
      {R"({"portrait": "cut"})", "templates/base.json: components.Diarist.portrait: art/cut.svg: svg: not a whole"},
      {R"({"spawn": "plain"})", "templates/base.json: components.Diarist.spawn: the root of this template lacks"},
      {R"({"spawn": "base"})", "components.Diarist.spawn: templates/base.json: this file leads back to itself"},
      {R"({"count": )", "templates/base.json: [json.exception.parse_error"},
      {std::string(100'000, '['), "templates/base.json: nested too deep"},
  };
  // Only the broken picture is a real file here; the scene and the templates are given as patches.
  const Testing::TemporaryFolder assets;
  std::filesystem::create_directory(assets.Path() / "art");
  // The stream is a temporary, so the file is closed and complete on disk before an engine reads
  // it.
  std::ofstream(assets.Path() / "art/cut.svg") << R"(<svg viewBox="0 0 9 9"><g><path d="M0)";

  for (const auto& [fields, error] : cases) {
    // Each case needs an engine of its own, because a failed application stays failed and keeps
    // its errors.
    Testing::Headless app({.Assets = assets.Path(),
                           .Patches = {{"scenes/main", R"({"extends": "base"})"},
                                       {"templates/plain", "{}"},
                                       {"templates/base", R"({"components": {"Diarist": )" + fields + "}}"}}});
    Scenes::LoadAsync("main");
    // Loading is asynchronous, so the error appears only once frames have passed.
    app.Wait(0.1f);

    EXPECT_TRUE(app.App().HasFailed()) << error;
    EXPECT_THAT(app.Errors(), ElementsAre(HasSubstr(error)));
  }
}

TEST(Files, AWriteThatFailsLeavesTheOldFileWhole) {
  const Testing::TemporaryFolder folder;
  const auto file = folder.Path() / "save.json";
  Files::WriteText(file, "old");
  // On Linux every write to /dev/full fails as if the disk were full. WriteText writes to the .tmp
  // name first, so the failure comes before the old file is replaced.
  std::filesystem::create_symlink("/dev/full", folder.Path() / "save.json.tmp");

  EXPECT_THROW(Files::WriteText(file, "new"), std::system_error);
  EXPECT_EQ(Files::ReadText(file), "old");

  // Can succeed only if the link to /dev/full is gone, so a failed write must not leave its
  // temporary file behind.
  Files::WriteText(file, "new");
  EXPECT_EQ(Files::ReadText(file), "new");
}

}  // namespace
}  // namespace Engine
