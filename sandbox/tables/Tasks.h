/// The tasks, in the order in which they are recommended.
#pragma once

#include <span>

#include "sandbox/tables/Buildings.h"

namespace sandbox {

/// Asks for `count` buildings of a kind at a level.
struct TaskKind {
    int tid;
    int group;
    const char* name;
    const char* summary;
    Requirement goal;
    int count;
    // The reward.
    Amounts resources;
    int money;
    int gid;
};

struct TaskGroup {
    int id;
    const char* name;
    const char* description;
    SANDBOX_FIELDS(id, name, description);
};

std::span<const TaskKind> taskKinds();
std::span<const TaskGroup> taskGroups();

}  // namespace sandbox
