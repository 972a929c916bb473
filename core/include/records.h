// SPDX-License-Identifier: GPL-3.0-or-later
// JSON record forms of the stored values. Reading requires every key with its
// JSON type and validates no ranges; callers apply isValid() themselves.
#pragma once

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "fit_types.h"

namespace brimly {

/// A stored record that is missing a key, has a value of the wrong type or an unknown raw value.
class RecordError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The value of `key` in `record`, a record of `kind` ("settings", "recipe"). Throws RecordError
/// when the record is not an object or lacks the key.
const nlohmann::json& recordMember(const nlohmann::json& record, const char* key, const char* kind);

/// The five fields of every record, then "minBytes", "dpi" and "exactUnit" with
/// "exactWidthLength" and "exactHeightLength" only where they are set.
nlohmann::json toRecord(const FitSettings& settings);
/// Throws RecordError when the record cannot be read as a whole. The later keys may be absent
/// (their fields are then 0 and pixels); where present they must have their JSON types.
FitSettings fitSettingsFromRecord(const nlohmann::json& record);

} // namespace brimly
