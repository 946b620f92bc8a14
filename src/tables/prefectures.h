#pragma once
// Prefectures are numbered by their JIS X 0401 codes, 1 (北海道) to 47 (沖縄県).

namespace rowsmith::tables {

constexpr int kPrefectureCount = 47;

}  // namespace rowsmith::tables
