#pragma once

#include "drive/TemporaryFolder.h"

using drive::TemporaryFolder;
