#pragma once

#include "model/Player.h"

#include <string>

// Every stored field of a record, one key=value line each, in the form the platform-side peer prints.
std::string PeerText(const Assets::Scriptts::Models::Player& player);
