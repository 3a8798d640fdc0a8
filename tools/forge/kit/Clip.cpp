/*
 * Samples a motion at even steps and stores the bones' poses at each step as one frame.
 */
#include "forge/kit/Clip.h"

namespace forge::kit {

Clip Clip::Record(std::string name, float seconds, Playback playback, const Skeleton& skeleton,
                  const Motion& motion, float framesPerSecond) {
  Clip clip{std::move(name), seconds, playback};
  // Frames number one more than steps, so both ends are stored: 1 second at 30 gives 31.
  const int steps = std::max<int>(2, std::lround(seconds * framesPerSecond));
  for (int step = 0; step <= steps; ++step) {
    Pose pose(skeleton);
    motion(pose, float(step) / steps);
    std::vector<Pose::Local>& frame = clip.frames.emplace_back();
    for (int bone = 0; bone < skeleton.Count(); ++bone) frame.push_back(pose[bone]);
  }
  return clip;
}

}  // namespace forge::kit
