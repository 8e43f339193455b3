#include "platform/nrbf/Value.h"

#include "platform/nrbf/ClassObject.h"

namespace platform::nrbf {

Value Value::Ref(std::shared_ptr<Object> target) {
    if (!target) {
        return Null();
    }
    return {Kind::Reference, {}, std::move(target)};
}

Value Value::Nest(std::shared_ptr<ClassObject> value) {
    if (!value) {
        return Null();
    }
    return {Kind::Nested, {}, std::move(value)};
}

} // namespace platform::nrbf
