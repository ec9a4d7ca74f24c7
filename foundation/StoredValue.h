#pragma once
#include <utility>

#include "engine/core/Event.h"
#include "engine/json/Fields.h"
#include "foundation/ISaveLoad.h"

// One value of a save record. Setting a different value saves the record it is bound to and
// raises OnValueChanged. In JSON a cell is {"value": ...}.
template <class T>
class StoredValue {
public:
    StoredValue() = default;
    explicit StoredValue(ISaveLoad* record) : saveLoad(record) {}
    StoredValue(T initial, ISaveLoad* record) : value(std::move(initial)), saveLoad(record) {}
    // A copy takes the value only: a cell stays bound to the record it is a member of.
    StoredValue(const StoredValue& other) : value(other.value) {}
    StoredValue& operator=(const StoredValue& other) {
        value = other.value;
        return *this;
    }

    const T& Value() const { return value; }
    void SetValue(const T& newValue) {
        if (value == newValue) return;
        value = newValue;
        if (saveLoad) saveLoad->Save();
        if (OnValueChanged.HasHandlers()) OnValueChanged.Invoke(value);
    }
    void Bind(ISaveLoad* record) { saveLoad = record; }

    engine::Event<T> OnValueChanged;

    FIELDS(value)

private:
    T value{};
    ISaveLoad* saveLoad = nullptr;
};
