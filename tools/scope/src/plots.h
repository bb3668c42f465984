// SPDX-License-Identifier: MIT
// The scope's two plots, position above speed, over one time axis: up to four
// axes in fixed colours, the encoder count as a dashed line of the axis's
// colour when asked for. The plots' left edges are kept in line, so that a
// moment sits at the same x in both.
#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <vector>

#include "recording.h"

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
QT_END_NAMESPACE

namespace vexa36scope {

// A value axis's range and tick step: round numbers that hold [low, high],
// in at most `mostSteps` steps (at least 2).
struct AxisScale {
  double low = 0;
  double high = 1;
  double step = 1;
};
AxisScale niceScale(double low, double high, double smallestStep, int mostSteps = 10);

// Thins a line for a plot `columns` pixels wide, its points taken in time
// order as they come: of each column of [from, to] it keeps the first, the
// lowest, the highest and the last point, so that no peak is lost and the
// line runs on from column to column as drawn in full. At most 4 x columns
// points however many come.
class LineThinner {
 public:
  explicit LineThinner(const Columns& columns);
  void add(const QPointF& point);
  // The kept points; the thinner is spent.
  QList<QPointF> points();

 private:
  void closeColumn();

  Columns columns_;
  int column_ = -1;
  bool open_ = false;
  QPointF first_, lowest_, highest_, last_;
  QList<QPointF> kept_;
};

class ScopePlots : public QWidget {
  Q_OBJECT

 public:
  explicit ScopePlots(QWidget* parent = nullptr);

  // The axes to plot (colours go by place in the list) and the encoder lines.
  void setAxes(const QList<int>& axes, bool showEncoder);
  void showData(const ShownSpan& span);
  // The titles say what the plots show: the measured speed (from the
  // position's change over time) rather than the library's get_rate, and the
  // encoder count where the absolute position cannot be read.
  void setSpeedMeasured(bool measured);
  void setPositionFromEncoder(bool fromEncoder);

  // Returns an empty string, or why the file could not be written.
  QString savePng(const QString& path);
  QString saveSvg(const QString& path);

  QChart* positionChart() const { return positionChart_; }
  QChart* speedChart() const { return speedChart_; }
  // The time axis of each plot (they show the same range).
  QValueAxis* timeAxis(QChart* chart) const;
  QValueAxis* valueAxis(QChart* chart) const;
  // The points on show for an axis, or none when it is not plotted.
  QList<QPointF> positionPoints(int axis) const;
  QList<QPointF> encoderPoints(int axis) const;
  QList<QPointF> speedPoints(int axis) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct AxisLines {
    int axis;
    QLineSeries* position;
    QLineSeries* encoder;  // null when the encoder is not shown
    QLineSeries* speed;
  };

  QChartView* addChartView(QChart* chart);
  void removeLines();
  QLineSeries* addLine(QChart* chart, const QString& name, const QPen& pen);
  const AxisLines* linesOf(int axis) const;
  // Scales the axes to the ranges of the data on show.
  void applyScales();
  // How many tick steps the plot's size has room for along one axis.
  int stepsThatFit(QChart* chart, Qt::Orientation along) const;
  void scaleTime(double from, double to);
  void scaleValues(QChart* chart, double low, double high);
  int plotColumns() const;
  void queueAlignment();
  void alignPlotAreas();

  QChart* positionChart_;
  QChart* speedChart_;
  QChartView* positionView_;
  QChartView* speedView_;
  std::vector<AxisLines> lines_;
  struct Range {
    double low = 0;
    double high = 0;
  };
  Range time_{0, 1};  // seconds
  Range positionRange_;
  Range speedRange_;
  bool alignmentQueued_ = false;
};

}  // namespace vexa36scope
