#pragma once

#include <spdlog/spdlog.h>

/// Silences the log while it lives, for runs that feed the game nonsense by the million.
class QuietLog {
public:
    QuietLog() { spdlog::set_level(spdlog::level::off); }
    ~QuietLog() { spdlog::set_level(previous_); }

    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    spdlog::level::level_enum previous_ = spdlog::get_level();
};
