// Any memory bytes and read flags: every item of the typed display and the
// listing decode without a fault and stay within their sizes; two images
// compare without a fault, alike with themselves, as many differences
// either way round.
#include "core/images/comparewording.h"
#include "core/images/hexlisting.h"
#include "core/images/imagecompare.h"
#include "core/images/memoryimages.h"
#include "core/images/typeddisplay.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    veluna::MemoryImages images;
    const std::uint8_t flags = data[0];
    images.mainread = flags & 1;
    images.subread = flags & 2;
    images.lastsub = flags & 4;
    images.anyread = flags & 8;
    const std::size_t image = images.rambuf.size();
    for (std::size_t i = 1; i < size; ++i) {
        const std::size_t at = (i - 1) % (3 * image);
        auto &target = at < image ? images.mainram : at < 2 * image ? images.subram : images.rambuf;
        target[at % image] = data[i];
    }
    for (int item = -1; item <= 10; ++item) {
        const auto outcome = veluna::display::typedDisplay(item, images);
        // The longest text: a heading line and 228 table-caller lines.
        if (outcome.text.count(QStringLiteral("\r\n")) > 229)
            std::abort();
        if (!outcome.shown && !outcome.text.isEmpty())
            std::abort();
    }
    const QString listing = veluna::listing::hexListing(images);
    if (listing.count(QStringLiteral("\r\n")) != (images.lastsub ? 16 : 128))
        std::abort();
    const auto view = [](const veluna::MemoryImages::Image &image) {
        return QByteArrayView(reinterpret_cast<const char *>(image.data()), qsizetype(image.size()));
    };
    for (veluna::ImageKind kind : {veluna::ImageKind::Host, veluna::ImageKind::Receiver}) {
        using veluna::compare::compareImages;
        const auto forth = compareImages(kind, view(images.mainram), view(images.subram));
        const auto back = compareImages(kind, view(images.subram), view(images.mainram));
        if (forth.count() != back.count() || !compareImages(kind, view(images.mainram), view(images.mainram)).same())
            std::abort();
        if (veluna::compare::comparisonText(forth, QStringLiteral("a"), QStringLiteral("b")).isEmpty())
            std::abort();
    }
    return 0;
}
