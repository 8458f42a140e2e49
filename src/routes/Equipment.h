#pragma once

#include <vector>

struct MemStuff;

/// The ways into the forge.
namespace routes {

/// Passes gained materials to `BlackSmithSynthStuffDialog::buyStuffRefresh`, if that dialog is open.
void addMaterialsToOpenSynthesis(const std::vector<MemStuff>& materials);

}  // namespace routes
