#pragma once

#include "forge/kit/Paint.h"

// What guns are made of.
namespace forge::guns {

kit::Paint Blued();
/// Dull grey gun metal.
kit::Paint Parkerised();
kit::Paint Steel();
kit::Paint Brass();
kit::Paint Gold();
kit::Paint Walnut();
kit::Paint Timber(int hex, int darkHex);
kit::Paint Polymer(int hex = 0x34363a);
/// Paint on metal, chipped at the edges.
kit::Paint Enamel(int hex);
/// Chequered to give a hold.
kit::Paint Chequered(const kit::Paint& paint);
/// The inside of a slot or a bore.
kit::Paint Soot();
kit::Paint Lens(int hex = 0x14324d);
/// Shines in the dark.
kit::Paint Neon(int hex);

inline constexpr int kTan = 0xb0946a, kOlive = 0x5d6841, kSlate = 0x5b6470, kWhite = 0xdad8cf;
inline constexpr int kSightGreen = 0x7dff5a, kSightRed = 0xff3524;

}  // namespace forge::guns
