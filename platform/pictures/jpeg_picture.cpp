// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pictures/jpeg_picture.h"

#include "platform/errors/exceptions.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace platform::jpeg {
namespace {

// libjpeg's default error_exit ends the process, and a C++ exception must not
// unwind through its C frames: the handler jumps back to decode(), which
// reports the code, and the caller throws.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(cinfo->err)->jump, 1);
}

void ignoreMessage(j_common_ptr) {}

constexpr long maxDecoderMemory = 256L * 1024 * 1024;

// Everything with a destructor lives here, outside the frame that calls
// setjmp, so that the jump skips no destructor.
struct Decoder {
    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    bool created = false;
    std::vector<JSAMPLE> row;
    QImage image;

    ~Decoder()
    {
        if (created)
            jpeg_destroy_decompress(&cinfo);
    }
};

void cmykToRgb(const JSAMPLE *in, uchar *out, int width, bool adobeInverted)
{
    for (int x = 0; x < width; ++x, in += 4, out += 3) {
        int c = in[0], m = in[1], y = in[2], k = in[3];
        if (!adobeInverted) {
            c = 255 - c; m = 255 - m; y = 255 - y; k = 255 - k;
        }
        out[0] = uchar(c * k / 255);
        out[1] = uchar(m * k / 255);
        out[2] = uchar(y * k / 255);
    }
}

// Returns false with libjpeg's message code in `code` when decoding failed.
bool decode(Decoder &d, FILE *file, const QByteArray *data, QSize visible, int &code)
{
    d.cinfo.err = jpeg_std_error(&d.errors.pub);
    d.errors.pub.error_exit = jumpBack;
    d.errors.pub.output_message = ignoreMessage;
    if (setjmp(d.errors.jump)) {
        code = d.errors.pub.msg_code;
        return false;
    }
    jpeg_create_decompress(&d.cinfo);
    d.created = true;
    // A picture whose decoding needs more is refused rather than allowed to
    // exhaust the memory (a progressive picture keeps all its coefficients).
    d.cinfo.mem->max_memory_to_use = maxDecoderMemory;
    if (file)
        jpeg_stdio_src(&d.cinfo, file);
    else
        jpeg_mem_src(&d.cinfo, reinterpret_cast<const unsigned char *>(data->constData()),
                     static_cast<unsigned long>(data->size()));
    jpeg_read_header(&d.cinfo, TRUE);

    const bool cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
    d.cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&d.cinfo);

    const int width = std::min<int>(visible.width(), int(d.cinfo.output_width));
    const int height = std::min<int>(visible.height(), int(d.cinfo.output_height));
    if (width <= 0 || height <= 0) {
        jpeg_abort_decompress(&d.cinfo);
        return true;
    }
    if (JDIMENSION(width) < d.cinfo.output_width) {
        JDIMENSION xoffset = 0;
        JDIMENSION cropWidth = JDIMENSION(width);
        jpeg_crop_scanline(&d.cinfo, &xoffset, &cropWidth);
    }
    d.row.resize(size_t(d.cinfo.output_width) * size_t(d.cinfo.output_components));
    d.image = QImage(width, height, QImage::Format_RGB888);
    JSAMPROW rowPointer = d.row.data();
    const bool adobe = d.cinfo.saw_Adobe_marker;
    for (int y = 0; y < height; ++y) {
        jpeg_read_scanlines(&d.cinfo, &rowPointer, 1);
        uchar *out = d.image.scanLine(y);
        if (cmyk)
            cmykToRgb(d.row.data(), out, width, adobe);
        else
            std::memcpy(out, d.row.data(), size_t(width) * 3);
    }
    jpeg_abort_decompress(&d.cinfo);
    return true;
}

QImage decodeOrThrow(FILE *file, const QByteArray *data, QSize visible)
{
    Decoder decoder;
    int code = 0;
    if (!decode(decoder, file, data, visible, code))
        throw EJPEGError(code);
    return decoder.image;
}

struct FileCloser {
    FILE *file;
    ~FileCloser() { std::fclose(file); }
};

[[noreturn]] void throwCannotOpen(const QString &absolutePath, int error)
{
    throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2")
                          .arg(absolutePath, QString::fromLocal8Bit(std::strerror(error))));
}

} // namespace

QImage loadTopLeft(const QString &fileName, QSize visible)
{
    const QString absolutePath = QDir::current().absoluteFilePath(fileName);
    const int fd = ::open(QFile::encodeName(absolutePath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throwCannotOpen(absolutePath, errno);
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        throwCannotOpen(absolutePath, EISDIR);
    }
    FILE *file = ::fdopen(fd, "rb");
    if (!file) {
        const int error = errno;
        ::close(fd);
        throwCannotOpen(absolutePath, error);
    }
    FileCloser closer{file};
    return decodeOrThrow(file, nullptr, visible);
}

QImage decodeTopLeft(const QByteArray &data, QSize visible)
{
    return decodeOrThrow(nullptr, &data, visible);
}

} // namespace platform::jpeg
