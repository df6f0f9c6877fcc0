#include "core/Counter.h"

#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "core/Exceptions.h"
#include "core/Strings.h"
#include "core/TextCountService.h"
#include "core/TextSink.h"
#include "core/UserInterface.h"

void CCounter::Count(const CCountingContext& context) {
    CContextBinding binding(*this, context);
    context.ThrowIfStopped();
    CountFile();
}

void CCounter::CountEmbeddedObject(const CCountingContext& context, const std::string& className, DispatchPtr object) {
    CContextBinding binding(*this, context);
    CountObject(className, std::move(object));
}

void CCounter::CountObject(const std::string&, DispatchPtr) {}

const CCountingContext& CCounter::Context() const {
    if (!m_context) throw std::logic_error("a counter was used outside a count");
    return *m_context;
}

void CCounter::CountText(QStringView text, QStringView story) {
    TapStory(story);
    m_entry->mainCounts = MeasureText(text);
}

CCounts CCounter::MeasureText(QStringView text) const {
    auto session = Context().TextCounting().Begin(Context());
    CTextChunker chunker(*session);
    chunker.Append(text);
    return chunker.Finish();
}

void CCounter::TapStory(QStringView text) const {
    ITextSink* sink = Context().TextSink();
    if (!sink) return;
    sink->AddText(text);
    sink->EndStory();
}

bool CCounter::AcceptsObjectClass(const std::string&) const { return false; }

namespace {

// "In use" on Linux: the file cannot be opened for reading, or another program holds a
// lock on it (flock or a POSIX write lock).
bool LockedByAnotherProgram(int fd) {
    if (flock(fd, LOCK_SH | LOCK_NB) != 0) return errno == EWOULDBLOCK;
    flock(fd, LOCK_UN);
    struct flock query {};
    query.l_type = F_RDLCK;
    query.l_whence = SEEK_SET;
    return fcntl(fd, F_GETLK, &query) == 0 && query.l_type != F_UNLCK;
}

}  // namespace

void CCounter::CheckFileAccess() {
    const int fd = open(m_entry->GetPath().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    // Only a lock is "in use"; a file we may not open says why (Permission denied...).
    if (fd < 0) Reject(FormatString(IDS_READ_ERROR, std::string(std::strerror(errno))));
    struct stat status {};
    const bool statted = fstat(fd, &status) == 0;
    const int statError = errno;
    const bool locked = statted && LockedByAnotherProgram(fd);
    close(fd);
    if (!statted) Reject(FormatString(IDS_READ_ERROR, std::string(std::strerror(statError))));
    if (locked) Reject(LoadString(IDS_FILE_IN_USE));
    m_entry->SetSize(static_cast<uint64_t>(status.st_size));
}

void CCounter::CheckDocumentFileAccess() {
    CheckFileAccess();
    if (m_entry->GetSize() == 0) Reject(LoadString(IDS_EMPTY_FILE));
}

void CCounter::ActivityTick() const {
    Context().ThrowIfStopped();
    Context().Ui().SetProcessing(false);
}

void CCounter::Reject(const std::string& reason) const {
    Context().Ui().ShowMessage(FileIgnoredPrefix(FileName()) + reason, MessageIcon::None, true);
    throw CUserException();
}
