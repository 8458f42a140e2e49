#pragma once

/// The ways into the login dialogs.
namespace routes {

void showExplainAccountDialog();

}  // namespace routes
