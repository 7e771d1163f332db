// libFuzzer target: LoadFields over a store of every stored value made from arbitrary bytes.
// Every loaded field must equal what the load rules, stated apart in load_rules_reference.h,
// give for those bytes, and lie within its rule's range; the sanitizers catch any read beyond a
// value and any undefined arithmetic on the way.
//
// The input, read front to back (an input that ends early leaves the rest missing):
//   8 bytes        now, little-endian, the moment that an absent start time becomes
//   per value, in the order of the store (StoredValues(): XPosi ... TrayIcon, then any value
//                  added since):
//     1 byte       h: bit 0 set = present, bit 1 = stored as a text rather than a number (the
//                  rules look at no type), bits 2..7 the size of a number value (0..63)
//     2 bytes      FontName only, when present: its size, little-endian (0..65535)
//     size bytes   the value's content; fewer when the input ends first
// The values are read by their place, so the seeds in corpus/ hold for a value added at the end
// of the store (they end before it, and leave it missing); one added anywhere else shifts every
// seed's later values onto other names.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/clock_settings.h"
#include "settings/load_rules.h"
#include "tests/settings/load_rules_reference.h"

namespace {

const std::span<const StoredValueRow> kValues = StoredValues();

enum class StoredType { Number, Text };

// One value in its own allocation of exactly its size, so that reading one byte past it is a
// heap overflow that AddressSanitizer reports.
struct Value {
  bool Present = false;
  StoredType Type = StoredType::Number;
  std::unique_ptr<std::uint8_t[]> Bytes;
  std::size_t Size = 0;
  std::span<const std::uint8_t> View() const { return {Bytes.get(), Size}; }
};

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::size_t Left() const { return size_ - at_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  const std::uint8_t* Take(std::size_t count) {
    const std::uint8_t* start = data_ + at_;
    at_ += count;
    return start;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

struct DecodedStore {
  ClockTicks Now = 0;
  std::vector<Value> Values = std::vector<Value>(kValues.size());
};

DecodedStore Decode(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  DecodedStore store;
  std::uint64_t now = 0;
  for (int i = 0; i < 8; ++i) now |= std::uint64_t{input.Byte()} << (8 * i);
  std::memcpy(&store.Now, &now, sizeof now);
  for (std::size_t i = 0; i < kValues.size() && input.Left() > 0; ++i) {
    const std::uint8_t header = input.Byte();
    Value& value = store.Values[i];
    value.Present = (header & 1) != 0;
    if (!value.Present) continue;
    value.Type = (header & 2) != 0 ? StoredType::Text : StoredType::Number;
    std::size_t wanted = header >> 2;
    if (kValues[i].Kind == StoredKind::Text) {
      wanted = input.Byte();
      wanted |= std::size_t{input.Byte()} << 8;
    }
    value.Size = wanted < input.Left() ? wanted : input.Left();
    value.Bytes = std::make_unique<std::uint8_t[]>(value.Size);
    if (value.Size > 0) std::memcpy(value.Bytes.get(), input.Take(value.Size), value.Size);
  }
  return store;
}

[[noreturn]] void Fail(const char* what, const std::vector<std::string>& fields) {
  std::fprintf(stderr, "load rules fuzz: %s:", what);
  for (const std::string& field : fields) std::fprintf(stderr, " %s", field.c_str());
  std::fprintf(stderr, "\n");
  std::abort();
}

// The store as LoadFields sees it, through the same rules as the registry store; it also
// checks that the values are asked for once each, in their order.
class FuzzedStore final : public SettingsReader {
 public:
  explicit FuzzedStore(const DecodedStore& store) : store_(store) {}

  std::uint32_t ReadNumber(const char* name, std::uint32_t defaultValue) override {
    return ReadDwordRule(Query(name), defaultValue);
  }
  void ReadText(const char* name, std::string_view defaultText,
                std::span<char> destination) override {
    ReadStringRule(Query(name), defaultText, destination);
  }
  bool AskedForAll() const { return next_ == kValues.size(); }

 private:
  StoredBytes Query(const char* name) {
    if (next_ >= kValues.size() || std::strcmp(name, kValues[next_].Name) != 0) {
      Fail("asked out of order for", {name});
    }
    const Value& value = store_.Values[next_++];
    if (!value.Present) return {};
    return {true, value.View()};
  }

  const DecodedStore& store_;
  std::size_t next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const DecodedStore store = Decode(data, size);

  // Every byte of the record is set beforehand, so a field that the load leaves alone shows.
  ClockSettings loaded;
  std::memset(&loaded, 0xA5, sizeof loaded);
  FuzzedStore reader(store);
  LoadFields(reader, store.Now, loaded);
  if (!reader.AskedForAll()) Fail("not every value was asked for", {});

  const std::vector<std::string> outOfRange = reference::FieldsOutOfRange(loaded);
  if (!outOfRange.empty()) Fail("fields outside their rule's range", outOfRange);

  const auto lookup = [&store](const char* name) -> reference::Stored {
    for (std::size_t i = 0; i < kValues.size(); ++i) {
      if (std::strcmp(name, kValues[i].Name) == 0 && store.Values[i].Present) {
        return store.Values[i].View();
      }
    }
    return std::nullopt;
  };
  const ClockSettings expected = reference::ExpectedLoad(lookup, store.Now);
  const std::vector<std::string> differing = reference::DifferingFields(expected, loaded);
  if (!differing.empty()) Fail("fields that differ from the rules", differing);
  return 0;
}
