#pragma once

/// The alliance's requests for help that the player can answer, as the last message told. Every login sets it back.
/// Handlers change it through `handlers::setUnionHelpCount`, which announces `UnionHelpCountChanged`.
struct UnionHelpStatus {
    int helpQueueCount = 0;
};
