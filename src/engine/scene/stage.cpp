/*
 * Brings objects to life, calls their components through each frame and tears them down again. New
 * objects are adopted under a parent or the root, created, and then told that they are live; a
 * component first joins the per-phase lists in RunStarts, which Run then walks. Destruction is
 * deferred: Doom only queues, and DestroyDoomed later makes the last calls and frees the memory.
 * The phase lists hold plain pointers, so a component must leave them before it is freed.
 */
#include "engine/scene/stage.h"

#include <utility>

#include "engine/assets/asset_store.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

int CountBelow(const Object& object) {
  int count = 0;
  for (const auto& child : object.Children()) count += 1 + CountBelow(*child);
  return count;
}

}  // namespace

Stage::Stage() : _root(new Object("")) { _root->_isActive = true; }

Stage::~Stage() { DestroyAll(); }

Object& Stage::BringToLife(std::unique_ptr<Object> object, Object* parent, std::optional<Vec2> position) {
  Object& born = (parent ? *parent : *_root).Adopt(std::move(object));
  if (position) {
    born.SetPosition(*position);
    born.SetRotation(0);
  }
  born.PropagateActive();
  // Gathered before Create, so components that a creation call adds are not notified from here.
  const std::vector<Component*> components = born.AllComponents();
  Create(born);
  for (Component* component : components) Notify(*component);
  return born;
}

// Children come before their parent's own components, so a parent's OnCreate finds the objects
// below it already created.
void Stage::Create(Object& object) {
  // A creation call may add objects and components, or reorder them.
  std::vector<Object*> children;
  for (const auto& child : object._children) children.push_back(child.get());
  for (Object* child : children) Create(*child);
  for (std::size_t index = 0; index < object._components.size(); ++index) {
    Component& component = *object._components[index];
    if (!std::exchange(component._isCreated, true)) component.OnCreate();
  }
}

void Stage::Notify(Component& component) {
  if (!component._isCreated || component._knowsItIsLive == component._isLive) return;
  // Recorded before the call, so a change made inside the handler counts as a new one. Going off
  // and on again between two calls of Notify tells the component nothing.
  component._knowsItIsLive = component._isLive;
  if (!component._isLive) return component.OnDisable();

  if (component._isStarted) {
    Enlist(component);
  } else {
    _unstarted.emplace_back(&component);
  }
  component.OnEnable();
}

void Stage::Enlist(Component& component) {
  for (std::size_t phase = 0; phase < PhaseCount; ++phase) {
    // Shifts bind tighter than `&`. With phases 0b00110 and 0b00010 already listed, only phase 2
    // gains an entry, so nothing is listed twice.
    if (component._phases & ~component._listedPhases & 1 << phase) _byPhase[phase].push_back(&component);
  }
  component._listedPhases = component._phases;
}

void Stage::DropDormant(std::size_t phase) {
  std::erase_if(_byPhase[phase], [phase](Component* component) {
    // Without clearing the bit, Enlist would take the component as still listed when it wakes, and
    // it would miss this phase for good.
    if (!component->_isLive) component->_listedPhases &= ~(1 << phase);
    return !component->_isLive;
  });
}

void Stage::RunStarts() {
  while (!_unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
      // A dormant component leaves the queue with `_isStarted` still false, so Notify queues it
      // again when it next becomes live.
      if (!component || !component->_isLive || std::exchange(component->_isStarted, true)) continue;
      Enlist(*component);
      component->Start();
    }
  }
}

void Stage::Run(Phase phase, float deltaTime) {
  constexpr std::size_t PrefetchDistance = 4;
  // Indexed by Phase, so the order here must match that enum.
  static constexpr std::array Calls{&Component::FixedUpdate, &Component::Update, &Component::Animate,
                                    &Component::LateUpdate, &Component::Layout};
  const auto which = static_cast<std::size_t>(phase);
  const std::vector<Component*>& components = _byPhase[which];
  bool hasDormant = false;
  for (std::size_t index = 0; index < components.size(); ++index) {  // the list may grow meanwhile
    // Components lie all over memory, and most have left the cache since the last frame.
    if (index + PrefetchDistance < components.size()) __builtin_prefetch(components[index + PrefetchDistance]);
    if (components[index]->_isLive) {
      (components[index]->*Calls[which])(deltaTime);
    } else {
      hasDormant = true;
    }
  }
  // Erasing waits until the loop is over, as it would shift entries under the index.
  if (hasDormant) DropDormant(which);
}

void Stage::Bury(Object& object) {
  object.Life().End();
  for (std::size_t index = 0; index < object._children.size(); ++index) Bury(*object._children[index]);
  for (std::size_t index = 0; index < object._components.size(); ++index) {
    Component& component = *object._components[index];
    if (std::exchange(component._isCreated, false)) component.OnDestroy();
  }
}

void Stage::DestroyDoomed() {
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    const auto objects = std::exchange(_doomedObjects, {});
    const auto components = std::exchange(_doomedComponents, {});

    // Everything hears of its end before anything is freed.
    for (const Ref<Component>& component : components) {
      if (!component) continue;
      // Disabling comes first because Notify ignores a component once `_isCreated` is cleared, and
      // OnDisable would go unheard.
      component->SetEnabled(false);
      if (std::exchange(component->_isCreated, false)) component->OnDestroy();
    }
    for (const Ref<Object>& object : objects) {
      if (!object) continue;
      object->_isDying = true;
      object->RefreshActive();
      Bury(*object);
    }

    for (std::size_t phase = 0; phase < PhaseCount; ++phase) DropDormant(phase);
    for (const Ref<Component>& component : components) {
      if (!component) continue;
      const Component* doomed = component;
      std::erase_if(doomed->Owner()._components, [doomed](const auto& owned) { return owned.get() == doomed; });
    }
    // The reference is tested again because an object listed twice, or lying below another doomed
    // one, may already be gone.
    for (const Ref<Object>& object : objects) {
      if (object) object->Detach();
    }
  }
}

void Stage::DestroyAll() {
  _sceneLoads.clear();
  // Repeats because an OnDestroy may put new objects under the root.
  while (!_root->_children.empty()) {
    for (const auto& child : _root->_children) Doom(*child);
    DestroyDoomed();
  }
}

void Stage::ChangeFocus(bool hasFocus) {
  for (Component* component : _root->AllComponents()) {
    if (component->_isLive) component->OnFocusChange(hasFocus);
  }
}

int Stage::ObjectCount() const { return CountBelow(*_root); }

Task Stage::LoadScene(std::string name) {
  _sceneLoads.push_back({std::move(name), {}});
  return _sceneLoads.back().Done.GetTask();
}

void Stage::OpenScenes() {
  // Taking the whole list first leaves loads requested meanwhile for the next call.
  for (const SceneLoad& load : std::exchange(_sceneLoads, {})) {
    const TemplateAsset& asset = AssetStore::Get().GetTemplate("scenes/" + load.Name, nullptr);
    if (asset.Prototype->Components().empty()) AssetReader(*asset.Root).Fail("components", "nothing starts this scene");
    // The scene counts as loaded while its objects come to life.
    Ref<Object>& scene = _scenes[load.Name];
    // Loading a name that is already there makes no second copy, yet its task still completes.
    if (!scene) scene = Template<>(asset).Instantiate();
    load.Done.Complete();
  }
}

Task Stage::UnloadScene(const std::string& name) {
  // The scene stops counting at once, though its objects last until DestroyDoomed. An unknown name
  // just waits a frame.
  const auto scene = _scenes.extract(name);
  if (scene && scene.mapped()) scene.mapped()->Destroy();
  return NextFrame();
}

Task Scenes::LoadAsync(std::string name) { return Stage::Get().LoadScene(std::move(name)); }
Task Scenes::UnloadAsync(std::string name) { return Stage::Get().UnloadScene(name); }
int Scenes::LoadedCount() { return Stage::Get().SceneCount(); }
Object& Scenes::Root() { return Stage::Get().Root(); }

}  // namespace Engine
