#pragma once

#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassInfo.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/GraphMemory.h"
#include "platform/nrbf/StringObject.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::nrbf {

// The objects of one graph and the class descriptions they use, owned together; values refer to them by
// plain pointer, so a graph is built and freed without reference counts. Objects, descriptions, values
// and texts live in the graph's memory and keep their addresses for the life of the graph, also when it
// is moved. None of them owns anything, so freeing a graph frees its blocks and nothing else.
class Graph {
public:
    // `firstBlock`: bytes of memory to start with, so that a graph of known size takes one block.
    explicit Graph(std::size_t firstBlock = 16 * 1024);
    Graph(Graph&& other) noexcept;
    Graph& operator=(Graph&& other) noexcept;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    // A copy of `text` in the graph's memory: names of descriptions, strings, char and decimal texts.
    std::string_view Keep(std::string_view text) {
        char* at = memory_->Allocate<char>(text.size());
        std::copy(text.begin(), text.end(), at);
        return {at, text.size()};
    }

    // A copy of `info` whose members the graph keeps; their names are not copied.
    const ClassInfo& NewInfo(const ClassInfo& info) {
        auto* members = memory_->Allocate<MemberInfo>(info.members.size());
        std::uninitialized_copy(info.members.begin(), info.members.end(), members);
        return *new (memory_->Allocate<ClassInfo>(1))
            ClassInfo{info.name, info.library, {members, info.members.size()}};
    }
    // Its values are null until set; with `unset`, they are not even that, and the caller sets each.
    ClassObject& NewClass(const ClassInfo& info, bool unset = false) {
        const std::size_t count = info.members.size();
        Value* values = memory_->Allocate<Value>(count);
        if (!unset) {
            std::uninitialized_value_construct_n(values, count);
        }
        return Place<ClassObject>(info, std::span<Value>(values, count));
    }
    ArrayObject& NewArray(ArrayObject::Shape shape, TypeInfo elementType) {
        return Place<ArrayObject>(shape, std::move(elementType), Allocator());
    }
    ArrayObject& NewBinaryArray(TypeInfo elementType) {
        return NewArray(ArrayObject::Shape::Binary, std::move(elementType));
    }
    StringObject& NewString(std::string_view text) { return NewKeptString(Keep(text)); }
    // `text` is the graph's already (Keep), so it is not copied again.
    StringObject& NewKeptString(std::string_view text) { return Place<StringObject>(text); }

    // Objects made so far.
    std::size_t ObjectCount() const { return count_; }

    // Null for a graph that has none yet.
    Object* Root() const { return root_; }
    void SetRoot(Object& root) { root_ = &root; }

private:
    GraphAllocator<Value> Allocator() { return GraphAllocator<Value>(*memory_); }

    template <class T, class... Args> T& Place(Args&&... args) {
        void* at = memory_->Allocate<T>(1);
        ++count_;
        return *new (at) T(std::forward<Args>(args)...);
    }

    std::unique_ptr<GraphMemory> memory_;
    std::size_t count_ = 0;
    Object* root_ = nullptr;
};

} // namespace platform::nrbf
