/*
 * Turns a skeleton's JSON into flat lists whose entries refer to each other by index. `Read` takes
 * the sections in a fixed order, since each looks up names in the lists filled before it: bones,
 * then the aim pivot, reaches and slots, then skins, then clips. A skin's lists run parallel to
 * the slots and bones, a clip's timelines to the bones.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

namespace Engine {

/// `[[time, value], [time, value, ease], ...]`
template <class T>
static void ReadValue(AssetReader& in, Timeline<T>& timeline) {
  for (std::size_t index = 0; index < in.ItemCount(); ++index) {
    const AssetReader item = in.Item(index);
    auto& key = timeline.Keys.emplace_back();
    item.ItemCount() > 2 ? item.Tuple(key.Time, key.Value, key.Ease) : item.Tuple(key.Time, key.Value);
    // `At` divides by the gap between neighbouring keys, so equal times must not get through.
    // Comparing by index supposes that the timeline came in empty.
    if (index > 0 && key.Time <= timeline.Keys[index - 1].Time) item.Fail("a key must be later than the one before it");
  }
}

static void ReadValue(AssetReader& in, SkeletonClip::NamedEvent& event) { in.Tuple(event.Time, event.Name); }

namespace {

template <class Named>
const Named* Find(const std::vector<Named>& all, std::string_view name) {
  const auto found = std::ranges::find(all, name, &Named::Name);
  return found == all.end() ? nullptr : &*found;
}

template <class Named>
std::size_t IndexOf(const std::vector<Named>& all, const std::string& name, const AssetReader& in) {
  const Named* found = Find(all, name);
  if (!found) in.Fail("the skeleton has no \"" + name + "\"");
  return static_cast<std::size_t>(found - all.data());
}

/// Calls `read` with the name and the value of each member of the JSON object under `key`, if there is one.
template <class Read>
void ForEachMember(AssetReader& in, std::string_view key, Read&& read) {
  // A missing section passes as an empty one, so `Read` checks afterwards for those that need an
  // entry.
  if (!in.Has(key)) return;
  AssetReader members = in.Member(key);
  for (const std::string& name : members.Keys()) {
    AssetReader member = members.Member(name);
    read(name, member);
  }
}

SkeletonData::Bone ReadBoneRow(const SkeletonData& data, const std::string& name, AssetReader& in) {
  SkeletonData::Bone bone;
  bone.Name = name;
  // The new bone is appended after this returns, so a parent must be listed earlier, and a bone
  // cannot name itself.
  if (!data.Bones.empty()) bone.Parent = data.ReadBone(in.Member("parent"));
  in("offset", bone.Offset);
  in("aimShare", bone.AimShare);
  in.RejectUnknownKeys();
  return bone;
}

// Goes up two parents from the hand: with chest 0, bow 1, arm 2, forearm 3 and hand 4, target 1
// passes, as 1 < 2. `BendArm` needs the target already placed when `Solve` comes to the arm. A
// hand with too few ancestors fails too: the first bone's parent reads as 0, so the arm comes out
// as 0, and no target is below that.
void ReadReach(SkeletonData& data, const std::string& handName, const AssetReader& in) {
  const std::size_t hand = IndexOf(data.Bones, handName, in);
  const std::size_t forearm = data.Bones[hand].Parent;
  const std::size_t arm = data.Bones[forearm].Parent;
  const std::size_t target = data.ReadBone(in);
  if (target >= arm) in.Fail("the target must be listed before the hand's arm and forearm");
  data.Bones[arm].Reach = {target, forearm, hand};
}

SkeletonData::Slot ReadSlot(const SkeletonData& data, const std::string& name, AssetReader& in) {
  SkeletonData::Slot slot;
  slot.Name = name;
  slot.Bone = in.Has("bone") ? data.ReadBone(in.Member("bone")) : IndexOf(data.Bones, name, in);
  in("hidden", slot.IsHidden);
  if (in.Has("cordTo")) {
    const AssetReader bones = in.Member("cordTo");
    for (std::size_t index = 0; index < bones.ItemCount(); ++index) {
      slot.CordTo.push_back(data.ReadBone(bones.Item(index)));
    }
    in.Required("sprite", slot.CordSprite);
  }
  in.RejectUnknownKeys();
  return slot;
}

SkeletonSkin ReadSkin(const SkeletonData& data, const std::string& name, AssetReader& in) {
  SkeletonSkin skin{name, std::vector<Sprite>(data.Slots.size()), {}};
  std::vector<std::optional<Vec2>> joints(data.Bones.size());

  const AssetReader sheets = in.Member("sheets");
  for (std::size_t index = 0; index < sheets.ItemCount(); ++index) {
    const AssetReader sheet = sheets.Item(index);
    for (const auto& [part, sprite] : ReadSpriteParts(sheet)) {
      const std::size_t slot = IndexOf(data.Slots, part, sheet);
      const std::size_t bone = data.Slots[slot].Bone;
      skin.Sprites[slot] = sprite;
      // The part named as its bone fixes the joint, measured in units from `FilePivot`. Other
      // slots on the bone bring a picture alone.
      if (data.Bones[bone].Name == part) joints[bone] = (sprite->Pivot - sprite->FilePivot) / PixelsPerUnit;
    }
  }
  ForEachMember(in, "parts", [&](const std::string& slot, AssetReader& sprite) {
    ReadValue(sprite, skin.Sprites[IndexOf(data.Slots, slot, sprite)]);
  });
  in.RejectUnknownKeys();

  // Must run before the loop below, which gives every bone a joint. Here an empty joint still
  // tells that no sheet has a part named as the bone.
  for (std::size_t index = 0; index < data.Slots.size(); ++index) {
    const SkeletonData::Slot& slot = data.Slots[index];
    if (slot.CordSprite && joints[slot.Bone]) skin.Sprites[index] = slot.CordSprite;
  }
  for (std::size_t index = 0; index < data.Bones.size(); ++index) {
    const SkeletonData::Bone& bone = data.Bones[index];
    // Parents come first, so theirs is filled by now. With the parent at (1, 2), a drawn joint at
    // (1.5, 3) gives the offset (0.5, 1); a bone without one gets its own `Offset`.
    const Vec2 parent = index == 0 ? Vec2(0) : *joints[bone.Parent];
    if (!joints[index]) joints[index] = parent + bone.Offset;
    skin.Offsets.push_back(*joints[index] - parent);
  }
  return skin;
}

SkeletonClip ReadClip(const SkeletonData& data, const std::string& name, AssetReader& in) {
  SkeletonClip clip;
  clip.Name = name;
  in.Required("duration", clip.Duration);
  if (clip.Duration < 0.01f) in.Fail("duration", "must be at least 0.01");
  in("blend", clip.Blend);
  in("tint", clip.Tint);

  in("events", clip.Events);
  // Starting from 0 rules out negative times. Equal times pass: with a duration of 0.5, events at
  // 0.1, 0.1 and 0.5 are accepted.
  float earliest = 0;
  for (const SkeletonClip::NamedEvent& event : clip.Events) {
    if (event.Time < earliest || event.Time > clip.Duration) in.Fail("events", "must be in order, within the duration");
    earliest = event.Time;
  }

  for (const bool isShown : {true, false}) {
    ForEachMember(in, isShown ? "show" : "hide", [&](const std::string& slot, const AssetReader& span) {
      SkeletonClip::SlotSwitch change{IndexOf(data.Slots, slot, span), isShown};
      span.Tuple(change.From, change.Until);
      clip.Switches.push_back(change);
    });
  }

  // Sized for all bones, because `Sample` indexes it without a check. Bones the clip leaves out
  // have empty timelines, which give rest values.
  clip.Bones.resize(data.Bones.size());
  ForEachMember(in, "bones", [&](const std::string& bone, AssetReader& keys) {
    SkeletonClip::BoneTimelines& timelines = clip.Bones[IndexOf(data.Bones, bone, keys)];
    keys("move", timelines.Move);
    keys("turn", timelines.Turn);
    keys("scale", timelines.Scale);
    keys("weight", timelines.Weight);
    keys.RejectUnknownKeys();
  });
  in.RejectUnknownKeys();
  return clip;
}

}  // namespace

void SkeletonData::Read(AssetReader& in) {
  using Name = const std::string&;
  ForEachMember(in, "bones", [this](Name name, AssetReader& row) { Bones.push_back(ReadBoneRow(*this, name, row)); });
  if (Bones.empty()) in.Fail("bones", "a skeleton needs a bone");
  if (in.Has("aimPivot")) AimPivot = ReadBone(in.Member("aimPivot"));
  ForEachMember(in, "reaches", [this](Name hand, AssetReader& target) { ReadReach(*this, hand, target); });
  ForEachMember(in, "slots", [this](Name name, AssetReader& row) { Slots.push_back(ReadSlot(*this, name, row)); });
  ForEachMember(in, "skins", [this](Name name, AssetReader& row) { Skins.push_back(ReadSkin(*this, name, row)); });
  if (Skins.empty()) in.Fail("skins", "a skeleton needs a skin");
  ForEachMember(in, "animations", [this](Name name, AssetReader& row) { Clips.push_back(ReadClip(*this, name, row)); });
}

std::size_t SkeletonData::ReadBone(const AssetReader& in) const { return IndexOf(Bones, in.AsString(), in); }

// Null when no skin has this name, where `ReadBone` would fail.
const SkeletonSkin* SkeletonData::FindSkin(std::string_view name) const { return Find(Skins, name); }

const SkeletonClip* SkeletonData::FindClip(std::string_view name) const { return Find(Clips, name); }

}  // namespace Engine
