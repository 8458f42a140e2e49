#pragma once

/// The alliance's codes on the wire. A value read from the server may be none of those named here.

/// What a member asks the alliance's help for.
enum class UnionHelpType { Building = 1, Demolition = 2, Research = 3 };

/// Whether the help is for the work on a building, rather than for research.
constexpr bool isBuildingHelp(UnionHelpType type) {
    return type == UnionHelpType::Building || type == UnionHelpType::Demolition;
}

/// A member's position in the alliance (`unionPos`). Above the member, a smaller number ranks higher.
enum class UnionPosition { Member = 0, Leader = 1, ViceLeader = 2, Elder = 3, Officer = 4 };
