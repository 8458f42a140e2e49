/*
 * Looks up a rank's title by index, with rank 0 as fallback.
 */
#include "data/Nobility.h"

#include "util/LocalizationManager.h"

std::string nobility::name(int rank) {
    return trAt("rank_name", rank >= 0 && rank <= kHighest ? rank : 0);
}
