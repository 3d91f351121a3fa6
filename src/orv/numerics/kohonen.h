// Kohonen's self-organising map: a grid of cells, each with one weight per input, that is fitted to the rows
// of a data matrix so that similar rows land on nearby cells.
//
// A training step shows the map every row in turn. The cell nearest to the row wins, and it and the cells in
// a square around it move towards the row. The square and the learning rate shrink from step to step.
//
// Changing a size and setting the data both clear the weights, so do these first, also before loading a map
// that is to be trained further. Cells and inputs count from 1. The file is described in
// docs/formats/kohonen.md.
//
//     orv::TKohonen map;
//     map.SetSizeX(10);
//     map.SetSizeY(8);
//     map.SetDataMat(samples);
//     map.StandardizeData();
//     map.Trainit();
//     map.ApplyIt(unknown, cellX, cellY, distance);
#pragma once

#include <orv/foundation/streams/xmlobject.h>
#include <orv/numerics/matrix.h>
#include <orv/runtime/component.h>

#include <functional>
#include <string>
#include <string_view>

namespace orv::kohonen {

/// The elements of a map's file.
enum TKohonenXMLTag {
    xmlSizeX,
    xmlSizeY,
    xmlComment,
    xmlNrInsens,
    xmlMaxNeighb,
    xmlMaxSteps,
    xmlMaxAlpha,
    xmlCurStep,
    xmlCyclic,
    xmlCell,
    xmlMeanStdDev,
    xmlEndKohonen,
    xmlInvalid
};

/// Puts `TKohonen` on the palette.
void Register();

}  // namespace orv::kohonen

namespace orv {

using kohonen::TKohonenXMLTag;

/// Tells how far a training has come.
using TKHFeedbackEvent = std::function<void(TObject& sender, double percentDone)>;

/// A self-organising map with its own copy of the training data. Its XML form holds the settings, the
/// standardisation and the weights, but not the data.
class TKohonen : public TComponent, public XmlObject {
public:
    /// Starts with one cell, one input and a random weight.
    explicit TKohonen(TComponent* owner = nullptr);

    /// Fired after every training step: the place to show progress and to call AbortTraining.
    TKHFeedbackEvent OnFeedback;

    /// The number of cells across and down. Setting one makes all weights 0; values below 1 are ignored.
    int SizeX() const { return sizeX_; }
    void SetSizeX(int size) { Reshape(size, sizeY_, nrOfInSens_); }
    int SizeY() const { return sizeY_; }
    void SetSizeY(int size) { Reshape(sizeX_, size, nrOfInSens_); }

    /// The number of inputs. Setting it also clears the data and their standardisation.
    int NrOfInSens() const { return nrOfInSens_; }
    void SetNrOfInSens(int count) { SetNumInsens(count); }
    void SetNumInsens(int count);

    /// Whether opposite edges of the map touch; at first false.
    bool Cyclic() const { return cyclic_; }
    void SetCyclic(bool cyclic) { cyclic_ = cyclic; }

    /// The learning rate at the start of a training, from which it falls to 0; at first 1.
    double InitialAlpha() const { return initialAlpha_; }
    void SetInitialAlpha(double alpha) { initialAlpha_ = alpha; }

    /// How many cells the square reaches out from the winner at the start, from which it falls to 1; at
    /// first 2.
    int InitialNeighbors() const { return initialNeighbors_; }
    void SetInitialNeighbors(int radius) { initialNeighbors_ = radius; }

    /// The length of a training; at first 200. The last step would have the rate 0 and is left out. Values
    /// below 1 act as 1.
    int NrOfTrnSteps() const { return nrOfTrnSteps_; }
    void SetNrOfTrnSteps(int steps) { nrOfTrnSteps_ = steps; }

    /// Free text that is stored with the map.
    const std::string& Comment() const { return comment_; }
    void SetComment(std::string_view comment) { comment_ = comment; }

    /// The training step that comes next.
    int CurrentStep() const { return currentStep_; }

    /// The reach of the square and the learning rate of the latest step.
    int CurrentNeighbors() const { return currentNeighbors_; }
    double CurrentAlpha() const { return currentAlpha_; }

    /// Copies the data, whose columns become the inputs, and makes all weights 0.
    void SetDataMat(const TMatrix& dataMat);

    /// Gives every input the mean 0 and, unless it is constant, the standard deviation 1. ApplyIt and
    /// GetWeight go on working in the units of the data. Rows that are not finite, which training passes
    /// over, count for nothing here either.
    void StandardizeData();

    /// Draws all weights from [-0.1, 0.1) with `Random`.
    void SetWeigtsToRandom();

    /// A full training from random weights, in the caller's thread.
    void Trainit();

    /// Trains from CurrentStep on, for at least one step. Rows that are not finite are passed over.
    void ContinueTraining();

    /// Stops the training under way at the end of its step.
    void AbortTraining() { abort_ = true; }

    /// Finds the cell nearest to `inVec`; of equals, the one with the lowest x and then the lowest y. `dist`
    /// is the squared distance in standardised units. An input that is not finite leaves the cell as it was
    /// and gives MaxDouble.
    void ApplyIt(const TVector& inVec, int& winnerX, int& winnerY, double& dist) const;

    /// A weight in the units of the data. A cell outside the map has the mean of that input.
    double GetWeight(int cellX, int cellY, int inSens) const;

protected:
    /// Fires OnFeedback.
    void DoFeedback(double percentDone) { Fire(OnFeedback, *this, percentDone); }

    /// Takes one element of a load: 0 go on, 1 the map is complete, -1 stop.
    int ProcessXmlTag(TKohonenXMLTag tag, std::string_view attr, std::string_view value);

private:
    void Reshape(int sizeX, int sizeY, int inputs);
    void TakeData(TMatrix data);
    void TrainOneStep();

    XmlWriter ToXml(std::string_view id) const override;
    bool ReadXml(TextSource source, std::string_view id) override;
    bool ResizeOnFirstCell();

    int sizeX_ = 1;
    int sizeY_ = 1;
    int nrOfInSens_ = 1;
    bool cyclic_ = false;
    double initialAlpha_ = 1;
    int initialNeighbors_ = 2;
    int nrOfTrnSteps_ = 200;
    std::string comment_;

    TMat3D weights_ = TMat3D(1, 1, 1);  ///< In standardised units; a plane for each input.
    TMatrix data_ = TMatrix(1, 1);
    TVector means_ = TVector(1);
    TVector deviations_ = TVector(1);

    int currentStep_ = 0;
    int currentNeighbors_ = 0;
    double currentAlpha_ = 0;
    bool abort_ = false;
    bool resizeOnLoad_ = false;
};

}  // namespace orv
