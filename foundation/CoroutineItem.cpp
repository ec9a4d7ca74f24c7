/*
 * Keeps a routine maker with its owner, so each Start makes a fresh routine and Stop ends the last
 * one started.
 */
#include "foundation/CoroutineItem.h"

CoroutineItem::CoroutineItem(engine::Component* owner, RoutineMaker routine, bool start)
    : owner_(owner), routine(std::move(routine)) {
    if (start) Start();
}

void CoroutineItem::Start() {
    if (owner_ && routine) coroutine_ = owner_->StartRoutine(routine());
}

void CoroutineItem::Stop() {
    if (owner_ && coroutine_) owner_->StopRoutine(coroutine_);
    coroutine_ = {};
}
