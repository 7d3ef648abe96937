/*
 * Forwards the free log function to the Director's routine log.
 */
#include "engine/log.h"

#include "engine/director.h"

namespace engine {

void log(std::string_view tag, std::string_view text) { Director::instance().log(tag, text); }

}  // namespace engine
