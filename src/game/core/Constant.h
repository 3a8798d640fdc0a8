#pragma once

namespace game {

/// The right hand's bone in the two rigs of the weapon models.
struct Constant {
  static constexpr char RightHand[] =
      "BSP_rig/BSP_rig_RightShoulder/BSP_rig_RightArm/BSP_rig_RightForeArm/BSP_rig_RightHand";
  static constexpr char NewRightHand[] =
      "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Neck/Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R "
      "Forearm/Bip001 R Hand";
};

}  // namespace game
