/*
 * Builds nested values here, where ClassObject is complete and converts to Object.
 */
#include "platform/nrbf/Value.h"

#include "platform/nrbf/ClassObject.h"

namespace platform::nrbf {

Value Value::Nest(ClassObject& value) {
    return {Kind::Nested, {}, &value};
}

} // namespace platform::nrbf
