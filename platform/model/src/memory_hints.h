#pragma once

#include "model/patient.h"

#include <cstddef>
#include <new>
#include <vector>

namespace Veskar {

// Kept out of line, so that the system calls and compiler built-ins stay in one file.

// Asks the kernel to back the whole huge pages (2 MB, x86-64's) inside [aBegin, aEnd) with
// huge pages; a kernel without transparent huge pages ignores it.
void adviseHugePages(const void *aBegin, const void *aEnd);
// Starts fetching the aSize bytes at aAt into the cache, line by line.
void prefetch(const void *aAt, std::size_t aSize);

// Reserves room for aCapacity elements and asks the kernel to back the untouched room with
// huge pages. A list of 100,000 patients is about 60 MB (a year of results, a tenth of that):
// with 4 KB pages, filling it takes 15,000 page faults, which cost more than the filling
// itself.
template <class T>
void reserveInHugePages(std::vector<T> &aVector, std::size_t aCapacity)
{
    try {
        aVector.reserve(aCapacity);
    } catch (const std::bad_alloc &) {
        // An estimate far beyond what the list needs: room is then made as the rows come.
        return;
    }
    adviseHugePages(aVector.data() + aVector.size(), aVector.data() + aVector.capacity());
}

// Puts the patients from aFirst on in a new order: place aFirst + k takes the patient that
// stood at aFirst + aFrom(k), for k below aCount. Each patient is moved once, along its cycle
// of places, so the order costs no second copy of a list that may hold 100,000 of them.
template <class FromAt>
void placeInOrder(std::vector<Patient> &aPatients, std::size_t aFirst, std::size_t aCount, const FromAt &aFrom)
{
    std::vector<bool> lPlaced(aCount, false);
    for (std::size_t lStart = 0; lStart < aCount; ++lStart) {
        if (lPlaced[lStart])
            continue;
        Patient lHeld = std::move(aPatients[aFirst + lStart]);
        std::size_t lTo = lStart;
        for (;;) {
            lPlaced[lTo] = true;
            const std::size_t lFrom = aFrom(lTo);
            if (lFrom == lStart) {
                aPatients[aFirst + lTo] = std::move(lHeld);
                break;
            }
            // The patient after this one is fetched while this one moves: the places lie
            // anywhere in a list of up to 60 MB, and waiting for each in turn costs a third
            // of the time.
            if (const std::size_t lNext = aFrom(lFrom); lNext != lStart)
                prefetch(&aPatients[aFirst + lNext], sizeof(Patient));
            aPatients[aFirst + lTo] = std::move(aPatients[aFirst + lFrom]);
            lTo = lFrom;
        }
    }
}

} // namespace Veskar
