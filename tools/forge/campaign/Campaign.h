#pragma once

#include "forge/frame/Job.h"

namespace forge {

/// The long, regular tables (stages and player levels), and the wave layout that is drawn from them.
void AddCampaignJobs(Plan& plan);

}  // namespace forge
