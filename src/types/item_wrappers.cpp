/*
 * Implements the three wrappers declared in the header. Each owns the writer it wraps and forwards
 * Longest, Write and ValueOf to it around a step of its own. BlankWriter skips the inner writer in
 * the records its chance takes. InjectWriter lets the inner writer write, then swaps one drawn
 * character of those bytes for a pool character, shifting the bytes after it. WidthWriter lets the
 * inner writer write in full, then cuts or pads the same bytes to exactly the width. All three
 * work in place from `at`, so each Longest adds the room its own step can need.
 */
#include "types/item_wrappers.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace rowsmith {
namespace {

class BlankWriter final : public ValueWriter {
 public:
  BlankWriter(std::unique_ptr<ValueWriter> value, RecordChance blank)
      : value_(std::move(value)), blank_(blank) {}

  size_t Longest() const override { return value_->Longest(); }
  char* Write(uint64_t record, char* at) override {
    // RecordChance draws from a stream keyed by the record alone, so Write and ValueOf make the
    // same choice for the same record.
    return blank_.In(record) ? at : value_->Write(record, at);
  }
  TypedValue ValueOf(uint64_t record) override {
    return blank_.In(record) ? TypedValue{} : value_->ValueOf(record);
  }

 private:
  const std::unique_ptr<ValueWriter> value_;
  const RecordChance blank_;
};

class InjectWriter final : public ValueWriter {
 public:
  InjectWriter(std::unique_ptr<ValueWriter> value, RecordChance inject,
               std::vector<CharacterPool> pools, Encoding encoding)
      : value_(std::move(value)), inject_(inject), pools_(std::move(pools)), encoding_(encoding) {}

  // A character may grow.
  size_t Longest() const override { return value_->Longest() + CharacterPool::kMostBytes; }

  char* Write(uint64_t record, char* at) override {
    char* end = value_->Write(record, at);
    // The first draw here is the same Chance that RecordChance::In makes, so ValueOf's
    // inject_.In(record) agrees with this choice; the later draws of the stream pick the
    // character, the pool and the pool entry.
    Draws draws(inject_.key, record);
    if (pools_.empty() || !draws.Chance(inject_.hundredths)) return end;
    // The characters of the value, as the output encoding counts them.
    chars_.clear();
    // chars_ is cleared rather than rebuilt, so its storage is kept from record to record; each
    // view points into the bytes just written.
    for (std::string_view rest(at, static_cast<size_t>(end - at)); !rest.empty();) {
      const size_t size = CharLength(rest, encoding_);
      chars_.push_back(rest.substr(0, size));
      rest.remove_prefix(size);
    }
    if (chars_.empty()) return end;
    const std::string_view replaced = chars_[draws.Below32(static_cast<uint32_t>(chars_.size()))];
    const auto pools = static_cast<uint32_t>(pools_.size());
    // With a single pool no draw is spent on choosing it, so the pool entry takes the next draw.
    const CharacterPool& pool = pools_[pools == 1 ? 0 : draws.Below32(pools)];
    char character[CharacterPool::kMostBytes];
    const size_t size = pool.Put(draws.Below32(pool.Size()), character);
    // `replaced` views bytes of the caller's writable buffer. The tail after it shifts by the size
    // difference: replacing a 1-byte "b" in "abc" with a 2-byte character moves "c" one byte right
    // and returns end + 1. Longest reserves kMostBytes for this growth.
    char* place = const_cast<char*>(replaced.data());
    std::memmove(place + size, place + replaced.size(),
                 static_cast<size_t>(end - place) - replaced.size());
    std::memcpy(place, character, size);
    return end + size - replaced.size();
  }

  // A record that takes a character is read as the text written; the others
  // are the value's own.
  TypedValue ValueOf(uint64_t record) override {
    if (pools_.empty() || !inject_.In(record)) return value_->ValueOf(record);
    return ValueWriter::ValueOf(record);
  }

 private:
  const std::unique_ptr<ValueWriter> value_;
  const RecordChance inject_;
  const std::vector<CharacterPool> pools_;
  const Encoding encoding_;
  std::vector<std::string_view> chars_;  // the characters of the value being written
};

class WidthWriter final : public ValueWriter {
 public:
  WidthWriter(std::unique_ptr<ValueWriter> value, const FixedWidth& width)
      : value_(std::move(value)), width_(width) {}

  // The value is written in full before it is cut.
  size_t Longest() const override { return std::max(value_->Longest(), width_.width); }

  char* Write(uint64_t record, char* at) override {
    const size_t width = width_.width;
    // The inner writer may write past `width`; Longest takes the larger of the two, so the buffer
    // holds the full value before the cut.
    const size_t length = static_cast<size_t>(value_->Write(record, at) - at);
    if (length > width) {
      // Cut at the last whole character that fits; the bytes of a character
      // that would be split become spaces, as mainframe tools do.
      size_t kept = 0;
      const std::string_view value(at, length);
      // For example, width 5 and characters of 1, 1, 2 and 2 bytes: kept goes 1, 2, 4; the next
      // step would reach 6, so the fifth byte becomes a space.
      while (kept < width) {
        const size_t next = CharLength(value.substr(kept), width_.encoding);
        if (kept + next > width) break;
        kept += next;
      }
      std::memset(at + kept, ' ', width - kept);
    } else if (length == 0) {
      // A BlankWriter record writes no bytes, so it is all spaces even where the padding is '0'.
      std::memset(at, ' ', width);  // a blank or empty value fills with spaces alone
    } else if (length < width) {
      const size_t pad = width - length;
      if (!width_.alignRight) {
        std::memset(at + length, width_.padding, pad);
      } else {
        std::memmove(at + pad, at, length);
        std::memset(at, width_.padding, pad);
        // For example, "-42" at width 5 with zero padding becomes "00-42" after the move, then
        // "-0042".
        if (width_.padding == '0' && at[pad] == '-') {  // zeros go after the sign
          at[0] = '-';
          at[pad] = '0';
        }
      }
    }
    // Every branch leaves exactly `width` bytes, so the next item starts at a fixed column.
    return at + width;
  }

  TypedValue ValueOf(uint64_t record) override { return value_->ValueOf(record); }

 private:
  const std::unique_ptr<ValueWriter> value_;
  const FixedWidth width_;
};

}  // namespace

std::unique_ptr<ValueWriter> WrapBlank(std::unique_ptr<ValueWriter> value, RecordChance blank) {
  return std::make_unique<BlankWriter>(std::move(value), blank);
}

std::unique_ptr<ValueWriter> WrapInject(std::unique_ptr<ValueWriter> value, RecordChance inject,
                                        std::vector<CharacterPool> pools, Encoding encoding) {
  return std::make_unique<InjectWriter>(std::move(value), inject, std::move(pools), encoding);
}

std::unique_ptr<ValueWriter> WrapWidth(std::unique_ptr<ValueWriter> value,
                                       const FixedWidth& width) {
  return std::make_unique<WidthWriter>(std::move(value), width);
}

}  // namespace rowsmith
