#pragma once
// What every object of the office engine shares: 1-based collections over the document
// model, and the translation of reader failures into the automation errors that the
// counters and the file list know.
#include <QByteArray>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Exceptions.h"
#include "engine/DocumentError.h"
#include "engine/UnsupportedFormat.h"
#include "office/OfficeObjectModel.h"

namespace office::automation {

constexpr int32_t kBadIndex = static_cast<int32_t>(0x8002000B);
// The source named by the dispatch errors of our engine.
inline const char* const kErrorSource = "Lexitally";

// The element at a 1-based position; COleException for a position outside the collection.
template <typename Vector>
auto& ElementAt(Vector& items, int32_t position) {
    if (position < 1 || static_cast<size_t>(position) > items.size()) throw COleException(kBadIndex);
    return items[static_cast<size_t>(position) - 1];
}

// A collection over a vector of the document model: Count and a 1-based Item that wraps
// the element in its automation object. The element pointer shares ownership of the model,
// so an object handed out keeps its document alive.
template <typename CollectionInterface, typename ItemInterface, typename Vector>
class CVectorCollection : public CollectionInterface {
public:
    using Element = std::remove_reference_t<decltype(std::declval<Vector&>()[0])>;
    using Factory = std::function<office::Ref<ItemInterface>(std::shared_ptr<Element>)>;

    CVectorCollection(std::shared_ptr<Vector> items, Factory factory)
        : m_items(std::move(items)), m_factory(std::move(factory)) {}

    int32_t Count() override { return static_cast<int32_t>(m_items->size()); }
    office::Ref<ItemInterface> Item(int32_t index) override {
        Element& element = ElementAt(*m_items, index);
        return m_factory(std::shared_ptr<Element>(m_items, &element));
    }

private:
    std::shared_ptr<Vector> m_items;
    Factory m_factory;
};

// A reader's failure as the dispatch error that the file list reports with the reason.
[[noreturn]] void ThrowDispatchError(const std::string& reason);
// A bound of the whole file passed, as the error that leaves the file out even from inside an
// embedded object.
[[noreturn]] void ThrowFileLimitError(const std::string& reason);
// A format version that no reader reads, with the numbered text of its kind.
[[noreturn]] void ThrowUnsupportedFormat(const engine::UnsupportedFormatError& error);

// Runs a reader and turns DocumentError (and any other failure of the standard library)
// into a dispatch error; the automation errors themselves pass unchanged.
template <typename Read>
auto WithDispatchErrors(Read&& read) -> decltype(read()) {
    try {
        return read();
    } catch (const COleException&) {
        throw;
    } catch (const CDispatchException&) {
        throw;
    } catch (const CUserException&) {
        throw;
    } catch (const engine::DocumentLimitError& error) {
        ThrowFileLimitError(error.what());
    } catch (const engine::UnsupportedFormatError& error) {
        ThrowUnsupportedFormat(error);
    } catch (const std::exception& error) {
        ThrowDispatchError(error.what());
    }
}

// The whole file, read once; DocumentError when it cannot be read or is too large, or, unless
// anyContent (a file for LibreOffice), when its first bytes are not those of a format of ours.
QByteArray ReadDocumentFile(const std::string& path, bool anyContent = false);

}  // namespace office::automation
