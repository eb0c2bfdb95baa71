#pragma once
#include <string>
#include <vector>

// Strict parsing of command-line numbers: the whole text must be a number.
bool parseIntArg(const std::string& text, int lo, int hi, int& out);
bool parseFloatArg(const std::string& text, float& out);

// WORLD ZONE ROUND from args[0..2], checked against the game's ranges.
bool parseRoundArgs(const std::vector<std::string>& args, int& world, int& zone, int& round);

// A float in the shortest form that reads back to the same value.
std::string formatNumber(float value);
