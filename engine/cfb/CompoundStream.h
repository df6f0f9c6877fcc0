#pragma once
#include <QByteArray>
#include <memory>

namespace engine {

// The bytes of one stream of a compound file. A stream whose sectors follow each other in
// the file is a view of the file's own bytes, which this keeps alive, so a large stream costs
// no copy; other streams own their assembled bytes.
class CompoundStream {
public:
    CompoundStream() = default;
    CompoundStream(std::shared_ptr<const void> owner, QByteArray bytes)
        : m_owner(std::move(owner)), m_bytes(std::move(bytes)) {}

    // Valid while this object (or a copy of it) lives; a copy of the array does not keep a
    // view's bytes alive.
    const QByteArray& Bytes() const { return m_bytes; }

private:
    std::shared_ptr<const void> m_owner;  // the file's data under a view
    QByteArray m_bytes;
};

}  // namespace engine
