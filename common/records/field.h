// A field of one of the twelve common records: record, 0-based offset,
// width and encoding. Every record has one catalogue of these under
// common/records/, in offset order, read like a copybook.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vrx {

// The twelve common records, in the order they are passed (1-based, as the
// programs number them).
enum class Rec : uint8_t {
  GenControl = 1,    // GEN-CONTROL-AREA
  IoRequest = 2,     // IO-REQUEST-AREA
  AccessTable = 3,   // ACCESS-TABLE-AREA
  DomainWork = 4,    // DOMAIN-WORK-AREA
  GenWork = 5,       // GEN-WORK-AREA
  FrameTable = 6,    // FRAME-TABLE-AREA
  Operand = 7,       // OPERAND-AREA
  Statement = 8,     // STATEMENT-AREA
  DataWork = 9,      // DATA-WORK-AREA
  GenCounters = 10,  // GEN-COUNTERS-AREA
  SpeedTable = 11,   // SPEED-TABLE-AREA
  NameTable = 12,    // NAME-TABLE-AREA
};

enum class Enc : uint8_t {
  Text,    // blank-padded characters; switches are one-character text
  Digits,  // display digits "0".."9"
  Packed,  // packed decimal, last half-byte the sign (F/C positive, D negative)
  Binary,  // unsigned big-endian integer
};

struct Field {
  Rec rec;
  uint32_t off;
  uint32_t len;
  Enc enc = Enc::Text;

  // Entry n (1-based) of a table whose entries are `stride` bytes apart and
  // whose entry 1 is this field.
  constexpr Field entry(uint32_t n, uint32_t stride) const {
    return Field{rec, off + (n - 1) * stride, len, enc};
  }
  // Characters from..from+width-1 (1-based) of this field, as text.
  constexpr Field part(uint32_t from, uint32_t width) const {
    return Field{rec, off + from - 1, width, Enc::Text};
  }
  constexpr uint32_t end() const { return off + len; }
};

// Sizes of the records as the driver reserves them. Records 2, 3, 5, 6, 7
// and 12 have their exact sizes; the others are "at most" sizes and get room
// for every offset any program addresses.
inline constexpr std::size_t kRecordSizes[13] = {
    0,
    8192,   // 1 GEN-CONTROL-AREA (5,792 reserved by the host system)
    10993,  // 2 IO-REQUEST-AREA
    38778,  // 3 ACCESS-TABLE-AREA
    8192,   // 4 DOMAIN-WORK-AREA
    55614,  // 5 GEN-WORK-AREA
    40767,  // 6 FRAME-TABLE-AREA
    9047,   // 7 OPERAND-AREA
    8192,   // 8 STATEMENT-AREA (5,064 reserved; fields are addressed up to +0x15d5)
    8192,   // 9 DATA-WORK-AREA (1,104 reserved)
    8192,   // 10 GEN-COUNTERS-AREA (3,696 reserved)
    126128, // 11 SPEED-TABLE-AREA: control fields, then 1,500 speed-table entries of 84
    57080,  // 12 NAME-TABLE-AREA
};

constexpr bool fits(const Field& f) { return f.end() <= kRecordSizes[static_cast<int>(f.rec)]; }

}  // namespace vrx
