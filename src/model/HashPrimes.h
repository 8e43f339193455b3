#pragma once

namespace Assets::Scriptts::Models {

// Bucket count the platform's hash table grows to when it must hold at least `min` entries.
int HashPrimeAtLeast(int min);

} // namespace Assets::Scriptts::Models
