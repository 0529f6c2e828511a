// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pictures/jpeg_picture.h"

#include "platform/errors/exceptions.h"
#include "platform/files/paths.h"
#include "platform/files/regular_file.h"

#include <QHash>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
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
// After a decode that needed this much, the freed memory goes back to the
// system: the allocator would otherwise keep the decoder's buffers.
constexpr long trimAfterDecoderMemory = 16L * 1024 * 1024;

// A progressive picture is decoded scan by scan over the whole picture.
// Real encoders write at most a few dozen scans (libjpeg-turbo's own tools
// refuse more than 500), so a picture with more is refused, and so is one
// whose scans together would cover 50 million blocks: over ten times what
// the ten or so scans of a 24-megapixel photo cover, over three times those
// of a 100-megapixel one. Thousands of empty scans over a huge picture cost
// a small file and minutes of decoding.
constexpr int maxScans = 500;
constexpr double maxScannedBlocks = 50e6;

struct Progress {
    jpeg_progress_mgr pub;
    long lastScan = 0;
    double scannedBlocks = 0;
};

// Called by libjpeg while it reads the scans; refuses a picture whose
// decoding would cost more than any real picture does.
void checkWork(j_common_ptr common)
{
    auto *cinfo = reinterpret_cast<j_decompress_ptr>(common);
    auto *progress = reinterpret_cast<Progress *>(cinfo->progress);
    if (cinfo->input_scan_number == progress->lastScan)
        return;
    progress->lastScan = cinfo->input_scan_number;
    double blocks = 0;
    for (int c = 0; c < cinfo->comps_in_scan; ++c)
        blocks += double(cinfo->cur_comp_info[c]->width_in_blocks) * cinfo->cur_comp_info[c]->height_in_blocks;
    progress->scannedBlocks += blocks;
    if (cinfo->input_scan_number > maxScans || progress->scannedBlocks > maxScannedBlocks) {
        cinfo->err->msg_code = JERR_BAD_PROGRESSION;
        cinfo->err->error_exit(common);
    }
}

// Everything with a destructor lives here, outside the frame that calls
// setjmp, so that the jump skips no destructor.
struct Decoder {
    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    Progress progress{};
    bool created = false;
    std::vector<JSAMPLE> row;
    QImage image;

    ~Decoder()
    {
        if (!created)
            return;
        // A progressive picture's decoding holds all its coefficients; a
        // baseline one only a few rows.
        const double held = cinfo.progressive_mode
                                ? 2.0 * cinfo.image_width * cinfo.image_height * cinfo.num_components
                                : 0;
        jpeg_destroy_decompress(&cinfo);
        if (held > trimAfterDecoderMemory)
            ::malloc_trim(0);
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
    d.progress.pub.progress_monitor = checkWork;
    d.cinfo.progress = &d.progress.pub;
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

[[noreturn]] void throwCannotOpen(const QString &absolutePath, const QString &cause)
{
    throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(absolutePath, cause));
}

[[noreturn]] void throwCannotOpen(const QString &absolutePath, int error)
{
    if (error == ENOENT && currentFolderRemoved())
        throwCannotOpen(absolutePath, removedFolderText() + QLatin1Char('.'));
    throwCannotOpen(absolutePath, QString::fromLocal8Bit(std::strerror(error)));
}

// What tells one version of a file from another, to the nanosecond.
struct FileStamp {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;

    explicit FileStamp(const struct stat &info)
        : device(info.st_dev), inode(info.st_ino), size(info.st_size), modified(info.st_mtim),
          changed(info.st_ctim) {}

    bool operator==(const FileStamp &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
               && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec
               && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

// The decoded corner of the last version of each picture file loaded.
struct CachedCorner {
    FileStamp stamp;
    QSize visible;
    QImage corner;
};

QHash<QString, CachedCorner> &corners()
{
    static QHash<QString, CachedCorner> cache;
    return cache;
}

// The player's pictures and perhaps a few more; beyond that the cache
// starts afresh rather than grow.
constexpr qsizetype maxCachedPictures = 8;

quint64 decodeCount = 0;

} // namespace

QImage loadTopLeft(const QString &fileName, QSize visible)
{
    const QString absolutePath = absoluteFileName(fileName);
    const QByteArray path = systemPath(absolutePath);

    // One stat decides whether the picture decoded before is still the file.
    struct stat now {};
    if (::stat(path.constData(), &now) == 0) {
        const auto cached = corners().constFind(absolutePath);
        if (cached != corners().constEnd() && cached->stamp == FileStamp(now) && cached->visible == visible)
            return cached->corner;
    }

    const OpenedFile opened = openForReading(path);
    if (opened.notRegular)
        throwCannotOpen(absolutePath, notRegularFileText());
    if (opened.fd < 0)
        throwCannotOpen(absolutePath, opened.error);
    if (S_ISDIR(opened.info.st_mode)) {
        ::close(opened.fd);
        throwCannotOpen(absolutePath, EISDIR);
    }
    FILE *file = ::fdopen(opened.fd, "rb");
    if (!file) {
        const int error = errno;
        ::close(opened.fd);
        throwCannotOpen(absolutePath, error);
    }
    FileCloser closer{file};
    ++decodeCount;
    QImage corner = decodeOrThrow(file, nullptr, visible);
    // Stamped with what was opened and read, so a change meanwhile shows.
    if (corners().size() >= maxCachedPictures)
        corners().clear();
    corners().insert(absolutePath, CachedCorner{FileStamp(opened.info), visible, corner});
    return corner;
}

quint64 decodedFiles() { return decodeCount; }

QImage decodeTopLeft(const QByteArray &data, QSize visible)
{
    return decodeOrThrow(nullptr, &data, visible);
}

} // namespace platform::jpeg
