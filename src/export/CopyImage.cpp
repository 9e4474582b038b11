#include "export/CopyImage.h"

#include "export/DiagramFigure.h"
#include "export/PngExport.h"
#include "tree/DiagramGeometry.h"

QImage copyImage(const NODE* topNode, const DiagramStyle& style, const QVector<Mark>& marks,
    const ClauseGlosses& glosses)
{
    DiagramFigure figure = makeDiagramFigure(topNode, style, marks, glosses);
    if (!topNode || figure.isEmpty())
        return QImage();
    // The window's copy frame, at the layout's width, where the tree is not
    // offset: pastes keep the size and room around the tree they had. Glosses
    // widen the tree as the figure laid it out.
    const int width = glosses.isEmpty() ? topNode->width : figure.layoutWidth;
    figure.bounds = QRectF(imageCopyRect(width, width, figure.geometry.totalHeight));
    ExportOptions options;
    options.format = ExportFormat::Png;
    options.dpi = copyImageDpi;
    return pngImage(figure, options);
}
