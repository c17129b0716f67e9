/*
 * Each object takes the next number at construction and ends its token when destroyed.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
unsigned long g_nextInstanceId = 1;
}  // namespace

Object::Object() : life_(std::make_shared<LifeToken>()), instanceId_(g_nextInstanceId++) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
