#pragma once

struct MemGatherInfo;

/// Keeps the march queues in step when gathering on a field starts or ends.
class TroopUtil {
public:
    static void refreshTroopQueueWithGatherInfo(const MemGatherInfo& info);
    /// For every march whose target is that field.
    static void endTroopGather(int gridId);
};
