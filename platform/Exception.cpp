/*
 * Turns a failed operation's path or text into a finished message when the error is constructed.
 */
#include "platform/Exception.h"

#include <utility>

namespace platform {

// The UTF-8 copy is made from the member, since the parameter has been moved from; what() points
// into that copy, so its pointer lasts only as long as the exception.
Exception::Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8())
{
}

FileOpenError::FileOpenError(const QString& path) : Exception(QStringLiteral("ファイル %1 は開けません").arg(path))
{
}

FileCreateError::FileCreateError(const QString& path)
    : Exception(QStringLiteral("ファイル %1 を作成できません").arg(path))
{
}

WriteError::WriteError(const QString& path) : Exception(QStringLiteral("%1 に書き込めません").arg(path))
{
}

ConvertError::ConvertError(const QString& text) : Exception(QStringLiteral("'%1' は整数ではありません").arg(text))
{
}

PrinterError::PrinterError() : Exception(QStringLiteral("使用できるプリンタがありません"))
{
}

} // namespace platform
