// Every road's file through the same steps, in the same order.

#include "file/OutputRoad.h"

#include "file/OutputFile.h"
#include "file/PathWalk.h"

namespace file {

WriteError::WriteError(const QString& path, const QString& reason)
    : std::runtime_error(QStringLiteral("Cannot write the file %1: %2").arg(path, reason).toStdString()),
      path_(path),
      reason_(reason) {}

QString OutputRoad::Before(const QString& path, const Check& check) {
  if (QString why = OutputFile::PlainReason(path); !why.isEmpty()) return why;
  return check ? check() : QString();
}

// Absolute, never cleaned: ".." is where a link led.
OutputRoad::OutputRoad(const QString& path, const Check& check) : path_(PathWalk::Absolute(path)) {
  if (const QString why = Before(path_, check); !why.isEmpty()) Fail(why);
  out_ = std::make_unique<OutputFile>(path_);
  QString why;
  if (out_->Begin(why).isEmpty()) Fail(out_->Reason());
}

OutputRoad::~OutputRoad() = default;

QString OutputRoad::TempPath() const { return out_ ? out_->TempPath() : QString(); }
int OutputRoad::Descriptor() const { return out_ ? out_->Descriptor() : -1; }
qint64 OutputRoad::Written() const { return out_ ? out_->Written() : -1; }

QByteArray OutputRoad::DescriptorPath() const {
  return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(Descriptor());
}

void OutputRoad::Fail(const QString& why) const { throw WriteError(path_, why); }

void OutputRoad::Commit() {
  if (!out_) Fail(QStringLiteral("nothing was written"));
  QString why;
  if (!out_->Commit(why)) Fail(out_->Reason());
}

void OutputRoad::Discard() {
  if (out_) out_->Discard();
}

}  // namespace file
