#pragma once
// The geocoder's Japanese place names and their prefectures, as
// scripts/build-tables joined them with the postal rows' cities: one line per
// place, its name, a tab and the prefecture codes separated by commas.
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace rowsmith::testing {

inline std::map<std::string, std::set<int>> ReadGeocoderPlaces(const char* path) {
  std::ifstream file(path);
  std::map<std::string, std::set<int>> places;
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string name, code;
    std::getline(fields, name, '\t');
    while (std::getline(fields, code, ',')) places[name].insert(std::stoi(code));
  }
  return places;
}

}  // namespace rowsmith::testing
