/*
 * Multiplies the resident page count from /proc/self/statm by the page size; an unopened or
 * unparsed file gives 0.
 */
#pragma once
#include <cstdio>

#include <unistd.h>

// Resident memory of the process in MiB.
inline double ResidentMiB() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
