/*
 * Finds the bucket count a Map grows to. A fixed ascending table answers ordinary sizes, and
 * beyond its last entry odd numbers are tested one by one with trial division. Map::Add passes
 * twice its count when full, so 3 entries ask for 6 and get 7, and 7 ask for 14 and get 17.
 */
#include "model/HashPrimes.h"

#include <array>

namespace Assets::Scriptts::Models {
namespace {

// Must stay ascending, because the search returns the first entry that is large enough.
constexpr std::array kPrimes{3,       7,       11,      17,      23,      29,      37,      47,      59,
                             71,      89,      107,     131,     163,     197,     239,     293,     353,
                             431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
                             2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
                             12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
                             62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
                             324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
                             1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool IsPrime(int n) {
    if (n % 2 == 0) {
        return n == 2;
    }
    // Comparing d with n / d stops at the square root without computing d * d, which could
    // overflow.
    for (int d = 3; d <= n / d; d += 2) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

} // namespace

int HashPrimeAtLeast(int min) {
    for (int prime : kPrimes) {
        if (prime >= min) {
            return prime;
        }
    }
    // Past the table the platform takes the next odd prime that is not 1 more than a multiple of 101.
    for (int n = min | 1; n > 0; n += 2) {
        if (IsPrime(n) && (n - 1) % 101 != 0) {
            return n;
        }
    }
    return min;
}

} // namespace Assets::Scriptts::Models
