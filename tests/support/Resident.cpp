/*
 * Multiplies the resident page count, second number in /proc/self/statm, by the page size.
 */
#include "support/Resident.h"

#include <fstream>

#include <unistd.h>

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}
