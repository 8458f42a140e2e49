#pragma once

#include <string>

struct MemCollegeTech;

/// Names and pictures of technologies, and whether the current city can study one.
class CollegeUtil {
public:
    /// The technology that the research dialog has asked to start, for the handler of the reply to name.
    static inline int upgradeNowTid = 0;

    /// An unknown technology gets a general picture.
    static std::string getTechIcon(int tid);
    /// Empty for an unknown technology.
    static std::string getTechName(int tid);

    /// Whether the buildings and technologies that it builds on are there.
    static bool dealMatchOtherCondition(const MemCollegeTech& tech);
    static bool dealMatchResourceCondition(const MemCollegeTech& tech);
    static bool dealMatchAllCondition(const MemCollegeTech& tech);
};
