#include "printjob.h"

#include "sitesheet.h"
#include "core/images/imagetexts.h"
#include "core/images/memoryimages.h"
#include "core/texts/language.h"

#include "windows/widgets/messageboxes.h"

#include <QDebug>

namespace veluna {

RowJob::Button PrintSheetJob::button() const
{
    return {"Command12", QT_TRANSLATE_NOOP("veluna::form3", "打印…"),
            QT_TRANSLATE_NOOP("veluna::form3", "打印主机内容的站点表，或保存为PDF文件"), 795};
}

void PrintSheetJob::run()
{
    MessageBoxes &boxes = parts_.boxes();
    BoxesOver over(boxes, &parts_.window);
    if (!parts_.images.mainread)
        return boxes.error(translated(imagetexts::kNoHostImage));
    if (SiteSheet(parts_.images, parts_.siteName).printWithDialog(&parts_.window))
        qInfo().noquote() << "site sheet printed";
}

} // namespace veluna
