/*
 * Reads which hit zone a bone stands for and the collider that belongs to it.
 */
#include "core/characters/character_bone_view.h"

namespace Core::Characters {

ENGINE_COMPONENT(CharacterBoneView);

void CharacterBoneView::Read(Engine::AssetReader& in) {
  in("_boneType", BoneType);
  in("_collider", Collider);
}

}  // namespace Core::Characters
