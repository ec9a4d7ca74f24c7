/*
 * Generates member visitors for records with recursive variadic macros, which need __VA_OPT__ from
 * C++20. Each step emits one visitor call and a deferred request for the next step, and nested
 * expansion macros rescan the text until no members remain.
 */
#pragma once

// FIELDS(a, b, c) inside a record lists its serialised members once, in declaration order
// (which is also the JSON order). It generates VisitFields(v), calling v("a", a), v("b", b), ...
// FIELDS_WITH_BASE(Base, a, b) visits the base record's fields first.

#define ENGINE_FIELDS_PARENS ()
// The preprocessor does not expand a macro inside its own expansion, so recursion advances only by
// scanning the text again. Each level passes its argument through the level below four times, and
// four levels give 4 * 4 * 4 * 4 = 256 innermost passes.
#define ENGINE_FIELDS_EXPAND(...) ENGINE_FIELDS_EXPAND4(ENGINE_FIELDS_EXPAND4(ENGINE_FIELDS_EXPAND4(ENGINE_FIELDS_EXPAND4(__VA_ARGS__))))
#define ENGINE_FIELDS_EXPAND4(...) ENGINE_FIELDS_EXPAND3(ENGINE_FIELDS_EXPAND3(ENGINE_FIELDS_EXPAND3(ENGINE_FIELDS_EXPAND3(__VA_ARGS__))))
#define ENGINE_FIELDS_EXPAND3(...) ENGINE_FIELDS_EXPAND2(ENGINE_FIELDS_EXPAND2(ENGINE_FIELDS_EXPAND2(ENGINE_FIELDS_EXPAND2(__VA_ARGS__))))
#define ENGINE_FIELDS_EXPAND2(...) ENGINE_FIELDS_EXPAND1(ENGINE_FIELDS_EXPAND1(ENGINE_FIELDS_EXPAND1(ENGINE_FIELDS_EXPAND1(__VA_ARGS__))))
#define ENGINE_FIELDS_EXPAND1(...) __VA_ARGS__

// Expands to one visitor call per member; up to 256 members.
#define ENGINE_FIELDS_FOR_EACH(...) __VA_OPT__(ENGINE_FIELDS_EXPAND(ENGINE_FIELDS_STEP(__VA_ARGS__)))
// For (a, b) this emits visitor("a", a); and then ENGINE_FIELDS_AGAIN () (b). The parentheses
// arrive too late for the current scan, so the next one turns that into ENGINE_FIELDS_STEP(b).
// After the last member __VA_OPT__ leaves nothing and the chain ends.
#define ENGINE_FIELDS_STEP(member, ...) \
    visitor(#member, member);           \
    __VA_OPT__(ENGINE_FIELDS_AGAIN ENGINE_FIELDS_PARENS(__VA_ARGS__))
#define ENGINE_FIELDS_AGAIN() ENGINE_FIELDS_STEP

// The non-const overload lets a reader fill the members; the const one serves writing. An empty
// list gives a visitor that does nothing.
#define FIELDS(...)                                                                         \
    template <class EngineFieldsVisitor>                                                    \
    void VisitFields(EngineFieldsVisitor&& visitor) {                                       \
        ENGINE_FIELDS_FOR_EACH(__VA_ARGS__)                                                 \
    }                                                                                       \
    template <class EngineFieldsVisitor>                                                    \
    void VisitFields(EngineFieldsVisitor&& visitor) const {                                 \
        ENGINE_FIELDS_FOR_EACH(__VA_ARGS__)                                                 \
    }

// The call is qualified because the record's own VisitFields hides the base's.
#define FIELDS_WITH_BASE(Base, ...)                                                         \
    template <class EngineFieldsVisitor>                                                    \
    void VisitFields(EngineFieldsVisitor&& visitor) {                                       \
        Base::VisitFields(visitor);                                                         \
        ENGINE_FIELDS_FOR_EACH(__VA_ARGS__)                                                 \
    }                                                                                       \
    template <class EngineFieldsVisitor>                                                    \
    void VisitFields(EngineFieldsVisitor&& visitor) const {                                 \
        Base::VisitFields(visitor);                                                         \
        ENGINE_FIELDS_FOR_EACH(__VA_ARGS__)                                                 \
    }
