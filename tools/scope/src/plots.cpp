// SPDX-License-Identifier: MIT
#include "plots.h"

#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QImageWriter>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QSvgGenerator>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vexa36scope {

namespace {

constexpr int kChartMargin = 6;
// Ticks no closer than this many label heights (or, along the time axis,
// label widths): Qt Charts cuts a label that has less room down to "...".
constexpr double kTickSpacingInLabels = 2.0;

const std::array<QColor, kMaxPlottedAxes> kAxisColours = {
    QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
    QColor(0xe0, 0x7b, 0x00)};

// The colour depends on the place in the list and not on the axis number; the modulo keeps the
// index inside the colour table.
QPen linePen(int place, bool encoder) {
  QPen pen(kAxisColours[static_cast<std::size_t>(place) % kAxisColours.size()]);
  pen.setWidthF(encoder ? 1.5 : 2.0);
  if (encoder) pen.setStyle(Qt::DashLine);
  return pen;
}

QChart* makeChart(const QString& valueTitle, const QString& timeTitle) {
  auto* chart = new QChart;
  // Edge to edge: the two plots read as one picture, without a frame around each.
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(kChartMargin, kChartMargin, kChartMargin, kChartMargin));
  auto* time = new QValueAxis;
  time->setTitleText(timeTitle);
  time->setTickType(QValueAxis::TicksDynamic);
  time->setTickAnchor(0);
  auto* value = new QValueAxis;
  value->setTitleText(valueTitle);
  value->setTickType(QValueAxis::TicksDynamic);
  value->setTickAnchor(0);
  chart->addAxis(time, Qt::AlignBottom);
  chart->addAxis(value, Qt::AlignLeft);
  return chart;
}

// Gives just enough decimals to tell neighbouring ticks apart: a step of 0.05 has -log10 of about
// 1.3, rounded up to 2, hence "%.2f". The small subtraction keeps a step such as 0.1 at one
// decimal when the logarithm comes out slightly above 1.
QString labelFormat(double step) {
  const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
  return QStringLiteral("%.%1f").arg(decimals);
}

void applyScale(QValueAxis* axis, double low, double high, double step) {
  // Never a moment with the new range at the old, finer step (or the other
  // way round): the axis would lay out thousands of labels on the way.
  axis->setTickInterval(std::max(axis->tickInterval(), step));
  axis->setRange(low, high);
  axis->setTickInterval(step);
  axis->setLabelFormat(labelFormat(step));
}

// Starts inside out, low above high, so that the first value taken sets both ends and empty() can
// tell that none came.
struct Extent {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  void take(double value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
  bool empty() const { return low > high; }
};

}  // namespace

AxisScale niceScale(double low, double high, double smallestStep, int mostSteps) {
  mostSteps = std::max(2, mostSteps);
  if (!std::isfinite(low) || !std::isfinite(high) || high < low) return {};
  const double raw = std::max((high - low) / mostSteps, smallestStep);
  double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  // Rounding the ends out to whole steps can add a step at each end: the
  // first round step that keeps the count within the limit.
  for (;;) {
    for (double factor : {1.0, 2.0, 5.0}) {
      const double step = factor * magnitude;
      if (step < raw) continue;
      AxisScale scale{std::floor(low / step) * step, std::ceil(high / step) * step, step};
      // A flat line sits in the middle rather than on the frame.
      if (scale.high - scale.low < step) {
        scale.low -= step;
        scale.high += step;
      }
      if (std::lround((scale.high - scale.low) / step) <= mostSteps || !std::isfinite(step)) {
        return scale;
      }
    }
    magnitude *= 10;
  }
}

LineThinner::LineThinner(const Columns& columns) : columns_(columns) {
  kept_.reserve(4 * columns_.count);
}

void LineThinner::add(const QPointF& point) {
  const int column = columns_.of(point.x());
  if (!open_ || column != column_) {
    closeColumn();
    column_ = column;
    first_ = lowest_ = highest_ = point;
  }
  if (point.y() < lowest_.y()) lowest_ = point;
  if (point.y() > highest_.y()) highest_ = point;
  last_ = point;
  open_ = true;
}

void LineThinner::closeColumn() {
  if (!open_) return;
  std::array<QPointF, 4> column{first_, lowest_, highest_, last_};
  // The lowest point may come before or after the highest; without sorting by x the line would run
  // backwards inside the column.
  std::sort(column.begin(), column.end(),
            [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
  for (const QPointF& point : column) {
    // A column with a single sample holds it in all four roles, and this comparison keeps it once.
    if (kept_.empty() || kept_.back() != point) kept_ << point;
  }
  open_ = false;
}

QList<QPointF> LineThinner::points() {
  // No later point arrives to close the last column, so without this call the newest samples would
  // be absent from the line.
  closeColumn();
  return std::move(kept_);
}

ScopePlots::ScopePlots(QWidget* parent)
    : QWidget(parent),
      positionChart_(makeChart(tr("Position (pulses)"), QString())),
      speedChart_(makeChart(tr("Speed (pulses/s)"), tr("Time (s)"))) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  positionView_ = addChartView(positionChart_);
  speedView_ = addChartView(speedChart_);
  layout->addWidget(positionView_, 1);
  layout->addWidget(speedView_, 1);
  positionChart_->legend()->setAlignment(Qt::AlignTop);
  // One legend serves both plots: the colours are the same.
  speedChart_->legend()->hide();
  // An empty span gives the charts a valid range before any data: 0 to 1 s across, and -1 to 1 for
  // both values.
  showData({});
}

void ScopePlots::setSpeedMeasured(bool measured) {
  valueAxis(speedChart_)
      ->setTitleText(measured ? tr("Measured speed (pulses/s)") : tr("Speed (pulses/s)"));
}

void ScopePlots::setPositionFromEncoder(bool fromEncoder) {
  valueAxis(positionChart_)
      ->setTitleText(fromEncoder ? tr("Encoder count") : tr("Position (pulses)"));
}

QChartView* ScopePlots::addChartView(QChart* chart) {
  auto* view = new QChartView(chart, this);
  view->setRenderHint(QPainter::Antialiasing);
  view->setFrameShape(QFrame::NoFrame);
  view->setMinimumHeight(160);
  // Longer or shorter value labels move the plot area of one chart only, so each such change asks
  // for a new alignment.
  connect(chart, &QChart::plotAreaChanged, this, &ScopePlots::queueAlignment);
  return view;
}

QValueAxis* ScopePlots::timeAxis(QChart* chart) const {
  return qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
}

QValueAxis* ScopePlots::valueAxis(QChart* chart) const {
  return qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
}

QLineSeries* ScopePlots::addLine(QChart* chart, const QString& name, const QPen& pen) {
  auto* series = new QLineSeries;
  series->setName(name);
  series->setPen(pen);
  // The series must belong to the chart before it can be attached to the chart's axes; from here
  // on the chart owns it.
  chart->addSeries(series);
  series->attachAxis(timeAxis(chart));
  series->attachAxis(valueAxis(chart));
  return series;
}

void ScopePlots::removeLines() {
  // Removing the series also deletes them, so the pointers in lines_ are dead until the list is
  // cleared below.
  positionChart_->removeAllSeries();
  speedChart_->removeAllSeries();
  lines_.clear();
}

// Rebuilds every line from nothing, so the plots stay empty until the next showData. Places past
// kMaxPlottedAxes are ignored.
void ScopePlots::setAxes(const QList<int>& axes, bool showEncoder) {
  removeLines();
  for (int place = 0; place < axes.size() && place < kMaxPlottedAxes; ++place) {
    const int axis = axes[place];
    const QString name = tr("Axis %1").arg(axis);
    AxisLines lines{axis, addLine(positionChart_, name, linePen(place, false)), nullptr,
                    addLine(speedChart_, name, linePen(place, false))};
    if (showEncoder) {
      lines.encoder =
          addLine(positionChart_, tr("Axis %1 encoder").arg(axis), linePen(place, true));
    }
    lines_.push_back(lines);
  }
}

const ScopePlots::AxisLines* ScopePlots::linesOf(int axis) const {
  for (const AxisLines& lines : lines_) {
    if (lines.axis == axis) return &lines;
  }
  return nullptr;
}

int ScopePlots::plotColumns() const {
  // The plot area can be very narrow before the first layout; the floor of 200 columns keeps the
  // thinning from becoming too coarse then.
  return std::max(200, static_cast<int>(positionChart_->plotArea().width()));
}

void ScopePlots::showData(const ShownSpan& span) {
  const double from = static_cast<double>(span.fromMs) / 1000.0;
  const double to = static_cast<double>(span.toMs) / 1000.0;
  const Columns columns(from, to, plotColumns());
  Extent positions;
  Extent speeds;
  for (const AxisLines& line : lines_) {
    std::array<LineThinner, kFieldCount> thinners{LineThinner(columns), LineThinner(columns),
                                                  LineThinner(columns)};
    if (span.recording != nullptr) {
      span.recording->visitPlotted(line.axis, {true, line.encoder != nullptr, true}, span.fromMs,
                                   span.endMs, columns,
                                   [&](Field field, qint64 timeMs, double value) {
                                     thinners[static_cast<std::size_t>(field)].add(
                                         {static_cast<double>(timeMs) / 1000.0, value});
                                     (field == Field::kSpeed ? speeds : positions).take(value);
                                   });
    }
    line.position->replace(thinners[static_cast<std::size_t>(Field::kPosition)].points());
    line.speed->replace(thinners[static_cast<std::size_t>(Field::kSpeed)].points());
    if (line.encoder != nullptr) {
      line.encoder->replace(thinners[static_cast<std::size_t>(Field::kEncoder)].points());
    }
  }
  time_ = {from, to};
  positionRange_ = {positions.empty() ? 0 : positions.low, positions.empty() ? 0 : positions.high};
  // Speeds are magnitudes: the plot starts at 0 and shows how far above it they go.
  speedRange_ = {0, speeds.empty() ? 0 : std::max(0.0, speeds.high)};
  applyScales();
  alignPlotAreas();
}

void ScopePlots::applyScales() {
  scaleTime(time_.low, time_.high);
  scaleValues(positionChart_, positionRange_.low, positionRange_.high);
  scaleValues(speedChart_, speedRange_.low, speedRange_.high);
}

int ScopePlots::stepsThatFit(QChart* chart, Qt::Orientation along) const {
  const QValueAxis* axis = along == Qt::Vertical ? valueAxis(chart) : timeAxis(chart);
  const QFontMetricsF metrics(axis->labelsFont());
  // The widest time label of a scrolling trace: hours of seconds to the millisecond.
  const double label = along == Qt::Vertical
                           ? metrics.height()
                           : metrics.horizontalAdvance(QStringLiteral("00000.000"));
  const double room =
      along == Qt::Vertical ? chart->plotArea().height() : chart->plotArea().width();
  return static_cast<int>(room / (kTickSpacingInLabels * label));
}

void ScopePlots::scaleTime(double from, double to) {
  if (to <= from) to = from + 1;
  const int steps = std::min(stepsThatFit(positionChart_, Qt::Horizontal),
                             stepsThatFit(speedChart_, Qt::Horizontal));
  // The window's own ends, not rounded ones: a scrolling trace keeps its width.
  const double step = niceScale(from, to, 0.001, steps).step;
  for (QChart* chart : {positionChart_, speedChart_}) applyScale(timeAxis(chart), from, to, step);
}

void ScopePlots::scaleValues(QChart* chart, double low, double high) {
  // A little room above and below, so that a plateau or an end position does
  // not vanish into the frame; never below 0 for values that are not.
  const double room = 0.02 * (high - low);
  low = low >= 0 ? std::max(0.0, low - room) : low - room;
  high += room;
  // Pulses are whole numbers: no tick finer than one.
  const AxisScale scale = niceScale(low, high, 1, stepsThatFit(chart, Qt::Vertical));
  applyScale(valueAxis(chart), scale.low, scale.high, scale.step);
}

// Returns what the line holds after thinning, which can be fewer points than the samples in the
// span.
QList<QPointF> ScopePlots::positionPoints(int axis) const {
  const AxisLines* lines = linesOf(axis);
  return lines ? lines->position->points() : QList<QPointF>{};
}

QList<QPointF> ScopePlots::encoderPoints(int axis) const {
  const AxisLines* lines = linesOf(axis);
  return lines && lines->encoder ? lines->encoder->points() : QList<QPointF>{};
}

QList<QPointF> ScopePlots::speedPoints(int axis) const {
  const AxisLines* lines = linesOf(axis);
  return lines ? lines->speed->points() : QList<QPointF>{};
}

void ScopePlots::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  queueAlignment();
}

void ScopePlots::queueAlignment() {
  // Several changes in one round of events share one alignment. It runs from the event loop, so
  // margins are not changed while a chart is still reporting its own layout.
  if (alignmentQueued_) return;
  alignmentQueued_ = true;
  QTimer::singleShot(0, this, &ScopePlots::alignPlotAreas);
}

void ScopePlots::alignPlotAreas() {
  alignmentQueued_ = false;
  // The value labels of the two plots differ in width. The narrower side gets
  // the difference as margin, so that both plot areas start at the same x.
  // The layouts run now rather than at the next event: a picture taken at
  // once must show the plots in line.
  const std::array<QChart*, 2> charts{positionChart_, speedChart_};
  for (QChart* chart : charts) chart->layout()->activate();
  // A plot that grew or shrank holds more or fewer ticks.
  applyScales();
  for (QChart* chart : charts) chart->layout()->activate();
  auto labelWidth = [](const QChart* chart) {
    return chart->plotArea().left() - chart->margins().left();
  };
  const qreal widest = std::max(labelWidth(positionChart_), labelWidth(speedChart_));
  for (QChart* chart : charts) {
    QMargins margins = chart->margins();
    const int left = kChartMargin + qRound(widest - labelWidth(chart));
    if (margins.left() == left) continue;
    margins.setLeft(left);
    chart->setMargins(margins);
    chart->layout()->activate();
  }
}

QString ScopePlots::savePng(const QString& path) {
  QImageWriter writer(path, "png");
  if (!writer.write(grab().toImage())) return writer.errorString();
  return {};
}

QString ScopePlots::saveSvg(const QString& path) {
  QSvgGenerator generator;
  generator.setFileName(path);
  generator.setSize(size());
  generator.setViewBox(rect());
  generator.setTitle(tr("Vexa36 scope"));
  QPainter painter;
  if (!painter.begin(&generator)) return tr("cannot write %1").arg(path);
  // The generator starts without a background, so the white is drawn as a shape of its own beneath
  // the charts.
  painter.fillRect(rect(), Qt::white);
  for (QChartView* view : {positionView_, speedView_}) {
    view->render(&painter, QRectF(view->geometry()), view->viewport()->rect());
  }
  // The generator finishes the file when painting ends, so the size check below must come after
  // this.
  painter.end();
  if (QFileInfo(path).size() <= 0) return tr("cannot write %1").arg(path);
  return {};
}

}  // namespace vexa36scope
